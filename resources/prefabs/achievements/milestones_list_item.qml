import QtQuick
import Mollarks

Item {
    property string component: "milestones_list_item"

    width: 105
    height: 109

    Well { objectName: "m_selected"; anchors.fill: parent; radius: 21; color: Theme.textGold }
    PointerArea {
        objectName: "m_button"
        anchors.fill: parent
        anchors.margins: 4
        scale: pressed ? 0.94 : 1

        Well { anchors.fill: parent }
        Card {
            objectName: "m_canvas_group"
            anchors.fill: parent
            color: Theme.violet

            Picture { objectName: "m_icon"; anchors.horizontalCenter: parent.horizontalCenter; y: 8; width: 62; height: 62 }
        }
        Label { objectName: "m_level"; y: 72; width: parent.width }
        Icon { objectName: "m_mind_crystal"; x: parent.width - 32; y: 4; name: "coin"; size: 28 }
        Icon { objectName: "m_power_crystal"; x: 4; y: 4; name: "power_crystal"; size: 28 }
    }
}
