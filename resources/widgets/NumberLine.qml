import QtQuick
import Mollarks

// An amount on one line, led by its currency's picture.
Item {
    property string component: "number_line_ui_controller"
    readonly property alias text: value.text
    property alias outlined: value.outlined
    property alias size: value.size
    property alias color: value.color
    property alias horizontalAlignment: value.horizontalAlignment

    implicitWidth: parent.width
    implicitHeight: value.size * 1.3

    Label { id: value; objectName: "m_value"; anchors.fill: parent; size: Theme.fontLarge }
}
