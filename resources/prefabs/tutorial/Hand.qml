import QtQuick
import Mollarks

// A hand that taps on this item's position. Near the bottom of the screen it comes from above.
Item {
    id: hand

    property string component: "hand"
    readonly property real size: 88

    Item {
        objectName: "m_canvas_group"
        rotation: hand.y + hand.size > hand.parent.height ? 180 : -20

        Plate { id: ripple; objectName: "m_ring"; anchors.centerIn: parent; width: Theme.handRing; height: width; radius: width / 2; color: Theme.text }
        Icon { id: finger; x: -size * 22 / 64; name: "hand"; size: hand.size }
    }
    ParallelAnimation {
        loops: Animation.Infinite
        running: hand.visible

        Swing { target: finger; property: "y"; from: -hand.size * 4 / 64; to: 14; period: 900 }
        NumberAnimation { target: ripple; property: "scale"; from: 0.1; to: 1; duration: 900; easing.type: Easing.OutCubic }
        NumberAnimation { target: ripple; property: "opacity"; from: 0.7; to: 0; duration: 900 }
    }
}
