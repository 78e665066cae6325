import QtQuick
import Mollarks

// A machine takes in its fuel, rattles harder and harder, and its product bursts out.
FullScreenAnimation {
    id: moment

    property alias machine: works.source
    property string fuel
    property string product

    icon: struck ? product : fuel

    Picture {
        anchors.centerIn: parent
        width: 520
        height: 520
        source: "art/pictures/rays"
        opacity: 0.7 * moment.spread
        rotation: 40 * moment.time
    }
    Picture {
        id: works

        anchors.centerIn: parent
        width: 300
        height: 300
        visible: !moment.struck
        rotation: 7 * moment.charge * Math.sin(moment.time * 45)
        scale: 1 + 0.2 * moment.charge * moment.charge
    }
    Icon { anchors.centerIn: parent; name: moment.product; size: 220; scale: Math.min(1, 1.8 * moment.spread); rotation: -30 * (1 - moment.spread) }
}
