import QtQuick
import Mollarks

// The time machine shakes, falls down a whirl that turns backward, and a vat of mutagen comes out.
FullScreenAnimation {
    id: moment

    component: "time_travel_animation"
    tint: Theme.green
    icon: struck ? "mutagen" : "clock"
    caption: "Back in time!"
    hit: 1.6
    length: 3.2

    Picture {
        anchors.centerIn: parent
        width: 520
        height: 520
        source: "art/pictures/swirl"
        color: Theme.textMutagen
        opacity: 0.3 + 0.5 * moment.charge - 0.4 * moment.spread
        rotation: -620 * moment.charge * moment.charge - 200 * moment.spread
    }
    Picture {
        readonly property real fall: Math.pow(moment.charge, 6)

        anchors.centerIn: parent
        width: 300
        height: 300
        source: "art/pictures/time_machine"
        visible: !moment.struck
        rotation: 6 * moment.charge * Math.sin(moment.time * 40) - 540 * fall
        scale: 1 - fall
    }
    Picture { anchors.centerIn: parent; width: 300; height: 300; source: "art/pictures/mutagen_vat"; scale: Math.min(1, 1.8 * moment.spread) }
}
