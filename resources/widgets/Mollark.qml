import QtQuick
import Mollarks

// A mollark on its wheel. `body` is the path of its pictures, without "_awake" and "_dozing".
Item {
    id: mollark

    property string component: "mollark_animated_controller"
    property string body
    readonly property real unit: width / 128 * 0.74
    readonly property bool dozing: animator.current === "idle"

    component Leg: Picture {
        y: 98 * mollark.unit
        width: 24 * mollark.unit
        height: 26 * mollark.unit
        source: "art/mollark/leg"
        transformOrigin: Item.Top
    }

    anchors.fill: parent

    Picture { objectName: "m_wheel_transform"; anchors.fill: parent; source: "art/mollark/wheel" }
    Item {
        id: creature

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -1
        width: 128 * mollark.unit
        height: width

        Leg { id: farLeg; x: 45 * mollark.unit }
        Leg { id: nearLeg; x: 63 * mollark.unit }
        Picture { id: trunk; width: parent.width; height: width; source: mollark.body + (mollark.dozing ? "_dozing" : "_awake") }
    }
    Picture { id: snore; x: parent.width * 0.66; width: 24; height: 24; source: "art/mollark/zzz"; visible: mollark.dozing }

    Animator {
        id: animator

        objectName: "m_animator"
        triggers: ({ show_to_run: "run", show_to_idle: "idle", any_to_run: "run", any_to_idle: "idle" })

        Clip {
            name: "show"
            NumberAnimation { target: creature; property: "scale"; from: 0; to: 1; duration: 450; easing.type: Easing.OutBack; easing.overshoot: 3 }
        }
        Clip {
            name: "idle"
            loops: Animation.Infinite
            PropertyAction { target: creature; property: "scale"; value: 1 }
            PropertyAction { targets: [farLeg, nearLeg]; property: "rotation"; value: 0 }
            Swing { target: trunk; property: "y"; from: 0; to: 2.5; period: 2400 }
            NumberAnimation { target: snore; property: "y"; from: 26; to: 8; duration: 2400 }
            Swing { target: snore; property: "opacity"; from: 0; to: 1; period: 2400 }
        }
        Clip {
            name: "run"
            loops: Animation.Infinite
            PropertyAction { target: creature; property: "scale"; value: 1 }
            Swing { target: farLeg; property: "rotation"; from: -38; to: 38; period: 360 }
            Swing { target: nearLeg; property: "rotation"; from: 38; to: -38; period: 360 }
            Swing { target: trunk; property: "y"; from: 1; to: -3; period: 180; loops: 2 }
        }
    }
}
