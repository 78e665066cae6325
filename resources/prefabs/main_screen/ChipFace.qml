import QtQuick
import Mollarks

// The face of a button in the strip above the rows: an icon and a short text, stacked when there is little room.
Item {
    id: face

    property alias icon: picture.name
    property alias text: caption.text
    property alias textName: caption.objectName
    readonly property bool stacked: width < 104

    anchors.fill: parent

    Icon { id: picture; x: face.stacked ? (face.width - size) / 2 : 7; y: face.stacked ? 3 : (face.height - size) / 2; size: face.stacked ? 26 : 31 }
    Label { id: caption; x: face.stacked ? 2 : 38; y: face.stacked ? 28 : 0; width: face.width - x - (face.stacked ? 2 : 5); height: face.height - y; size: face.stacked ? Theme.fontSmall : Theme.fontBody }
}
