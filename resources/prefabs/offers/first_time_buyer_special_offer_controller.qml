import QtQuick
import Mollarks

Offer {
    component: "first_time_buyer_special_offer_controller"
    motion: "clip"
    title: "Starter Pack"
    pack: "art/pictures/pack_2"
    emblem: Picture {
        objectName: "m_first_time_image"
        anchors.fill: parent
        rotation: -8
        source: "art/pictures/first_offer"

        Pill { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 10; text: "First purchase" }
    }
}
