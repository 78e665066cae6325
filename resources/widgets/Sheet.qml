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
        Card { anchors.fill: parent; anchors.bottomMargin: -radius; color: Theme.sheet; radius: Theme.radiusLarge; outlineColor: Theme.rim; shade: 0 }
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
