import QtQuick
import Mollarks

// A button in a holder of its own, half as wide as its `Flow`. Hiding the holder closes the gap.
Item {
    id: row

    default property alias content: button.content
    property alias buttonName: button.objectName
    property alias text: caption.text
    property alias icon: picture.name
    property alias color: button.color

    width: Math.floor((parent.width - parent.spacing) / 2)
    height: 58

    Button {
        id: button

        anchors.fill: parent

        Icon { id: picture; x: 12; anchors.verticalCenter: parent.verticalCenter; size: 34 }
        Label { id: caption; x: 54; width: parent.width - x - 8; height: parent.height; horizontalAlignment: Text.AlignLeft }
    }
}
