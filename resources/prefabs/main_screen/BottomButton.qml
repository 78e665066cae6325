import QtQuick
import QtQuick.Layouts
import Mollarks

Item {
    id: slot

    property string component: "bottom_panel_button_controller"
    property alias icon: picture.name
    property alias text: caption.text
    property alias changes: badge.m_changes_name

    Layout.fillWidth: true
    Layout.fillHeight: true

    Card { id: highlight; objectName: "m_selection_highlight"; anchors.fill: parent; anchors.margins: 3; anchors.bottomMargin: -radius; color: Theme.violet; visible: false }
    PointerArea {
        id: button

        objectName: "m_button"
        anchors.fill: parent

        Picture {
            property real lift

            objectName: "m_icon_background"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -8 - lift / 3
            width: 78
            height: 78
            source: "art/pictures/glow"
            opacity: lift / 60
        }
        Icon {
            id: picture

            property real lift

            objectName: "m_icon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10 - lift / 3 + (button.pressed ? 3 : 0)
            size: 42 + lift / 4

            Badge { id: badge; x: parent.width - 8 }
        }
        Label { id: caption; objectName: "m_name"; x: 2; y: 55; width: parent.width - 4; size: 14; color: highlight.visible ? Theme.text : Theme.textSoft }
    }
    Blocker {
        objectName: "m_blocked"
        visible: false

        Rectangle { anchors.fill: parent; anchors.topMargin: 2; color: Qt.alpha(Theme.sheet, 0.75) }
        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 17; name: "lock"; size: 28 }
    }
}
