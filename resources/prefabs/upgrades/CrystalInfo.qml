import QtQuick
import Mollarks

// Says what a kind of crystal is good for, beside a button to get more of it.
Well {
    id: info

    property alias picture: hero.source
    property alias text: explanation.text
    property alias buttonName: more.objectName

    width: parent.width
    height: 108

    Picture { id: hero; x: 6; y: 9; width: 90; height: 90 }
    Paragraph { id: explanation; x: 104; width: more.x - x - 8; height: info.height; size: Theme.fontSmall; horizontalAlignment: Text.AlignLeft }
    Button { id: more; x: info.width - width - 12; y: 27; width: 104; height: 56; color: Theme.green; text: "Get more"; textSize: Theme.fontBody }
}
