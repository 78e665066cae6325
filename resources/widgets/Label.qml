import QtQuick
import Mollarks

// One line of text, which shrinks to fit its width. A sprite leads the text as a picture.
Text {
    id: label

    property int size: Theme.fontBody
    property string sprite
    property string spriteColor
    property real spriteSize: size * 1.1
    property bool styled: false
    // For text that lies straight on a picture.
    property bool outlined: false

    color: Theme.text
    font.pixelSize: size
    font.weight: Font.ExtraBold
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.min(size, Theme.fontTiny)
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    style: outlined ? Text.Outline : Text.Normal
    styleColor: Theme.ink
    textFormat: styled ? Text.StyledText : Text.PlainText
    leftPadding: sprite ? spriteSize * 1.14 : 0

    Picture {
        readonly property real slack: label.sprite ? label.width - label.leftPadding - label.contentWidth : 0

        x: label.horizontalAlignment === Text.AlignLeft ? 0 : label.horizontalAlignment === Text.AlignRight ? slack : slack / 2
        y: (label.height - height) / 2
        width: label.sprite ? label.spriteSize : 0
        height: width
        source: label.sprite ? Theme.sprites[label.sprite] : ""
        color: label.sprite === "energy" ? label.spriteColor || label.color : "transparent"
    }
}
