import QtQuick
import Mollarks

// The black hole swells and spins up, collapses to a point and bursts into energy.
FullScreenAnimation {
    id: hole

    readonly property real collapse: Math.pow(charge, 12)

    component: "black_hole_animation"
    caption: "Energy unleashed!"
    icon: "energy"
    tint: Theme.pink
    hit: 1.5
    length: 2.6

    Picture {
        anchors.centerIn: parent
        width: 260
        height: width
        source: hole.struck ? "art/pictures/rays" : "art/pictures/swirl"
        color: hole.struck ? Theme.textEnergy : Theme.violet
        rotation: -420 * hole.charge * hole.charge + 40 * hole.blast
        scale: 2 * (hole.struck ? hole.spread : 1 - hole.collapse)
    }
    Picture {
        anchors.centerIn: parent
        width: 360
        height: width
        source: "art/pictures/black_hole"
        rotation: -900 * hole.charge * hole.charge
        scale: (0.7 + 0.5 * hole.charge) * (1 - hole.collapse)
        visible: !hole.struck
    }
    Picture { anchors.centerIn: parent; width: 300; height: width; source: "art/pictures/energy"; scale: hole.spread; visible: hole.struck }
}
