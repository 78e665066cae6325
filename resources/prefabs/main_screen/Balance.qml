import QtQuick
import QtQuick.Layouts
import Mollarks

// One of the three premium currencies; a tap leads to more of it.
PointerArea {
    id: balance

    property string currency
    property alias leadsToMore: plus.visible
    // A long number takes the place of the plus.
    readonly property bool crowded: amount.text.length > 5

    Layout.fillWidth: true
    implicitHeight: Theme.touch
    scale: pressed && leadsToMore ? 0.95 : 1

    Well { anchors.fill: parent; anchors.topMargin: 3; anchors.bottomMargin: 3; color: Theme.glass; radius: height / 2 }
    Label {
        id: amount

        property string component: "global_value_text_controller"
        property string m_type: balance.currency

        x: 4
        width: parent.width - (balance.crowded ? 10 : 36)
        height: parent.height
        size: 19
        spriteSize: 30
        minimumPixelSize: 11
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
        opacity: !balance.crowded

        Icon { anchors.centerIn: parent; name: "plus"; size: 16 }
    }
}
