import QtQuick
import Mollarks

// One point of an explanation: an icon, a heading and a line or two.
Card {
    property alias icon: picture.name
    property alias heading: title.text
    property alias text: body.text

    width: parent.width
    height: body.y + body.height + 12

    Icon { id: picture; x: 14; anchors.verticalCenter: parent.verticalCenter; size: 48 }
    Label { id: title; x: 76; y: 10; color: Theme.textGold }
    Paragraph { id: body; x: 76; y: 34; width: parent.width - x - 12; size: Theme.fontSmall; horizontalAlignment: Text.AlignLeft }
}
