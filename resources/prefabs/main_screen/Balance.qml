import QtQuick
import QtQuick.Layouts
import Mollarks

// One of the three premium currencies; a tap leads to more of it.
PointerArea {
    id: balance

    property string currency
    property alias leadsToMore: plus.visible

    Layout.fillWidth: true
    implicitHeight: Theme.touch
    scale: pressed && leadsToMore ? 0.95 : 1

    Well { anchors.fill: parent; anchors.topMargin: 3; anchors.bottomMargin: 3; color: Theme.glass; radius: height / 2 }
    Label {
        property string component: "global_value_text_controller"
        property string m_type: balance.currency

        x: 4
        width: parent.width - 36
        height: parent.height
        size: 19
        spriteSize: 30
        minimumPixelSize: 9
        horizontalAlignment: Text.AlignLeft
    }
    Plate {
        id: plus

        x: parent.width - 31
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 26
        radius: 13
        color: Theme.green
        shade: 0.15

        Icon { anchors.centerIn: parent; name: "plus"; size: 16 }
    }
}
