import QtQuick
import Mollarks

// Buttons side by side, centred. Each takes `buttonWidth` when there are two.
Row {
    readonly property real buttonWidth: (parent.width - spacing) / 2

    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 14
}
