import QtQuick
import Mollarks

Sheet {
    component: "user_controller"
    title: "Your mollarks"
    subtitle: "The next milestone of each disaster"
    picture: "art/pictures/account"

    ScrollList {
        anchors.fill: parent
        padding: 6

        Template { objectName: "m_item_template"; source: "prefabs/info/dormant/energy_level_item_controller" }
    }
}
