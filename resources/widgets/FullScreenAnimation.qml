import QtQuick
import Mollarks

// The skeleton of a full-screen moment: tension builds until `hit`, then a flash, a shock ring and flying icons.
// The content lies around the origin, at the centre of the screen, and follows `time`, `charge` and `blast`.
Item {
    id: moment

    default property alias content: stage.data
    property string component
    property string motion: "tween"
    property color tint: Theme.cyan
    property alias caption: words.text
    // What flies inward before the hit and outward after it.
    property string icon: "sparkle"
    // In seconds. `hit` is where the sound peaks.
    property real hit: 1.1
    property real length: 2.2

    property real time: 0
    // From 0 to 1 before the hit, and from 0 to 1 after it.
    readonly property real charge: Math.min(1, time / hit)
    readonly property real blast: Math.max(0, (time - hit) / (length - hit))
    readonly property bool struck: time >= hit
    // The blast, fast at first and settling.
    readonly property real spread: 1 - Math.pow(1 - blast, 3)

    anchors.fill: parent
    visible: false

    Background {}
    Item {
        objectName: "m_window"
        anchors.fill: parent

        // Twice the screen, so that it still covers it while the window is small.
        Rectangle { anchors.fill: parent; scale: 2; color: Theme.night }
        Item {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -40

            Picture { anchors.centerIn: parent; width: 180; height: 180; scale: 4; source: "art/pictures/glow"; color: moment.tint; opacity: 0.35 + 0.65 * moment.charge }
            Repeater {
                model: 18

                Icon {
                    required property int index
                    readonly property real angle: index * 2.4
                    readonly property real inward: (index * 0.37 + 2 * moment.charge * moment.charge + moment.time / 3) % 1
                    readonly property real distance: moment.struck ? moment.spread * (240 + index * 17) : 460 * (1 - inward)

                    name: moment.icon
                    size: 30 + index % 3 * 14
                    x: Math.cos(angle) * distance * 0.7 - size / 2
                    y: Math.sin(angle) * distance - size / 2
                    opacity: moment.struck ? Math.min(1, 3 * (1 - moment.blast)) : inward
                }
            }
            Plate {
                anchors.centerIn: parent
                width: 240
                height: 240
                radius: 120
                color: "transparent"
                outline: 5
                outlineColor: moment.tint
                scale: 1 + 3 * moment.spread
                opacity: moment.struck ? Math.max(0, 1 - 2.5 * moment.blast) : 0
            }
            Item { id: stage }
            Label { id: words; x: -250; y: 230; width: 500; height: 60; size: Theme.fontHuge; opacity: moment.struck; scale: 0.6 + 0.4 * moment.spread }
        }
        Rectangle { anchors.fill: parent; color: Theme.text; opacity: moment.struck ? Math.max(0, 0.8 - 3 * (moment.time - moment.hit)) : 0 }
    }
    Animator {
        objectName: "m_animator"
        current: "rest"

        Clip { name: "rest"; PropertyAction { target: moment; property: "time"; value: 0 } }
        Clip { name: "show"; NumberAnimation { target: moment; property: "time"; from: 0; to: moment.length; duration: moment.length * 1000 } }
    }
}
