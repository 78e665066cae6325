import QtQuick
import Mollarks

// A round button beside the energy counter, with an optional timer below it.
Item {
    property alias buttonName: button.objectName
    property alias icon: button.icon
    property alias color: button.color
    property alias changes: badge.m_changes_name
    property alias timerName: timer.textName

    width: 62
    height: 49

    RoundButton {
        id: button

        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.touch
        height: 46
        radius: 22
        iconSize: 26

        Badge { id: badge }
    }
    Pill { id: timer; anchors.horizontalCenter: parent.horizontalCenter; y: 33; width: implicitWidth - 6; implicitHeight: 19; color: Theme.ink; visible: text !== "" }
}
