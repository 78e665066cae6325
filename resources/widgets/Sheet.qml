import QtQuick
import Mollarks

// The skeleton of a sliding window: a head with picture, title and close button above the content.
Item {
    id: sheet

    default property alias content: body.data
    property string component
    readonly property string motion: "slide"
    property alias title: heading.text
    property alias subtitle: explanation.text
    property alias picture: hero.source

    anchors.fill: parent
    visible: false

    Background { m_maximum_fade: 0.5 }
    Item {
        objectName: "m_window"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(sheet.width, Theme.columnWidth)
        height: sheet.height

        Blocker {}
        // Only the rounded top is a drawn shape: one of the sheet's full size would slow its first frame.
        Card { id: cap; width: parent.width; height: 3 * radius; color: Theme.sheet; radius: Theme.radiusLarge; outline: 2; outlineColor: Theme.rim; shade: 0 }
        Rectangle { anchors.fill: parent; anchors.topMargin: cap.radius; anchors.bottomMargin: -cap.radius; color: cap.color }
        Rectangle { y: cap.radius; width: cap.outline; height: parent.height; color: cap.outlineColor }
        Rectangle { x: parent.width - width; y: cap.radius; width: cap.outline; height: parent.height; color: cap.outlineColor }
        Picture { id: hero; x: 14; y: 6; width: 80; height: 80 }
        Label { id: heading; x: 104; y: 16; width: parent.width - 176; height: 34; size: Theme.fontTitle; horizontalAlignment: Text.AlignLeft }
        Label { id: explanation; x: 104; y: 50; width: parent.width - 176; height: 22; size: Theme.fontSmall; color: Theme.textSoft; horizontalAlignment: Text.AlignLeft }
        CloseButton { x: parent.width - width - 14; y: 18 }
        Item {
            id: body

            anchors.fill: parent
            anchors.topMargin: 92
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
        }
    }
}
