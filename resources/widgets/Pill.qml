import QtQuick
import Mollarks

// A short text on a coloured ground that grows with it.
Plate {
    property alias text: caption.text
    property alias textName: caption.objectName
    property alias textSize: caption.size
    property alias textColor: caption.color

    implicitWidth: Math.max(height, caption.implicitWidth + 16)
    implicitHeight: caption.size + 11
    color: Theme.red
    radius: height / 2
    outline: 2
    outlineColor: Theme.ink

    Label { id: caption; anchors.centerIn: parent; size: Theme.fontTiny }
}
