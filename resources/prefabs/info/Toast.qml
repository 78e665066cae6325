import QtQuick
import Mollarks

// The toast lies over the three crystal balances, where it keeps no buy button from the player.
PointerArea {
    property string component
    property color tint: Theme.green
    property string icon: "trophy"
    // A milestone is celebrated; a warning is not.
    property bool festive: true
    default property alias extras: holder.data

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.horizontalCenterOffset: 4
    y: 5
    width: Math.min(parent.width, Theme.columnWidth) - 156
    height: holder.visible ? holder.height : 0
    button: false

    Card {
        id: holder

        objectName: "m_holder"
        width: parent.width
        height: 66
        color: tint
        lip: 4

        Icon { x: 10; y: 9; name: icon; size: 44; Burst { anchors.fill: parent; reach: 44; size: 16; visible: festive } }
        Paragraph { objectName: "m_message"; x: 60; y: 4; width: parent.width - 72; height: 54; color: Theme.text; fontSizeMode: Text.Fit }
        NumberAnimation on y { from: -80; to: 0; duration: 320; easing.type: Easing.OutBack; running: holder.visible }
    }
}
