import QtQuick
import Mollarks

// A clock whose hands race until it bursts into energy.
FullScreenAnimation {
    id: warp

    component Hand: Plate {
        x: (parent.width - width) / 2
        y: parent.height / 2 - height
        radius: width / 2
        transformOrigin: Item.Bottom
    }

    component: "time_warp_animation"
    caption: "Time warp!"
    icon: struck ? "energy" : "clock"

    Picture {
        anchors.centerIn: parent
        width: 440
        height: width
        source: warp.struck ? "art/pictures/rays" : "art/pictures/swirl"
        color: Theme.textEnergy
        rotation: 540 * warp.charge * warp.charge + 40 * warp.blast
    }
    Plate {
        id: clock

        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 6 * warp.charge * Math.sin(warp.time * 70)
        width: 230
        height: width
        radius: width / 2
        color: Theme.cyan
        outline: 5
        outlineColor: Theme.ink
        shade: 0.2
        visible: !warp.struck

        Card { anchors.fill: parent; anchors.margins: 22; radius: width / 2; color: Theme.text; outline: 4 }
        Repeater {
            model: 12

            Plate {
                required property int index

                x: (clock.width - width) / 2 + 76 * Math.sin(index * Math.PI / 6)
                y: (clock.height - height) / 2 + 76 * Math.cos(index * Math.PI / 6)
                width: index % 3 ? 6 : 12
                height: width
                radius: width / 2
                color: Theme.violet
            }
        }
        Hand { width: 12; height: 48; color: Theme.ink; rotation: 300 + minutes.rotation / 4 }
        Hand { id: minutes; width: 8; height: 70; color: Theme.red; rotation: 1800 * warp.charge * warp.charge }
        Card { anchors.centerIn: parent; width: 22; height: 22; color: Theme.amber }
    }
    Picture { anchors.centerIn: parent; width: 300; height: width; source: "art/pictures/energy"; scale: 0.5 + 0.5 * warp.spread; visible: warp.struck }
}
