import QtQuick
import Mollarks

// One of the two saves that the player chooses between.
Card {
    property alias heading: title.text
    property alias picture: art.source
    property alias textName: summary.objectName
    property alias buttonName: choose.objectName
    property alias buttonText: choose.text

    width: parent.width
    height: choose.visible ? 214 : 146

    Picture { id: art; x: 12; y: 14; width: 118; height: 118 }
    Label { id: title; x: 142; y: 14; size: Theme.fontLarge; color: Theme.textGold }
    Label { id: summary; x: 142; y: 46; width: parent.width - 154; height: 88; horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignTop }
    Button { id: choose; x: 14; y: 144; width: parent.width - 28; height: 56; color: Theme.green }
}
