import QtQuick
import Mollarks

Offer {
    component: "special_offer_controller"
    title: "Special Offer"
    pack: "art/pictures/pack_4"
    emblem: Picture { anchors.fill: parent; source: "art/pictures/congrats" }
}
