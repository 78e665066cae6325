import QtQuick
import Mollarks

Animator {
    id: animator

    triggers: ({ down: "down", up: "up" })

    Clip { name: "down"; NumberAnimation { target: animator.parent; property: "scale"; to: 0.92; duration: 60 } }
    Clip { name: "up"; NumberAnimation { target: animator.parent; property: "scale"; to: 1; duration: 140; easing.type: Easing.OutBack } }
}
