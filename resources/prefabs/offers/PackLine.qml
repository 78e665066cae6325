import QtQuick
import Mollarks

// One of the things in a pack: its picture with a small tag, a title and a description.
Card {
    property alias picture: image.source
    property alias pictureName: image.objectName
    property alias tagName: tag.textName
    property alias tagColor: tag.color
    property alias title: heading.text
    property alias titleName: heading.objectName
    property alias titleSize: heading.size
    property alias titleColor: heading.color
    property alias description: details.text
    property alias descriptionName: details.objectName

    width: parent.width
    height: 92

    Picture { id: image; x: 8; y: 6; width: 80; height: 80 }
    Pill { id: tag; x: 94 - width; y: 60; textSize: Theme.fontSmall; visible: textName !== "" }
    Column {
        x: 106
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - Theme.gap
        spacing: 2

        Label { id: heading; width: parent.width; size: Theme.fontLarge; horizontalAlignment: Text.AlignLeft }
        Paragraph { id: details; size: Theme.fontSmall; horizontalAlignment: Text.AlignLeft }
    }
}
