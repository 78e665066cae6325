import QtQuick
import Mollarks

// Small pictures that fly outward from the centre and fade, each time the burst is shown.
Item {
    id: burst

    property string icon: "sparkle"
    property int count: 7
    // How far from the centre they begin and end.
    property real start: 0
    property real reach: 60
    property real size: 22
    property int duration: 650
    property real progress: 0

    opacity: Math.min(1, 3 * (1 - progress))

    Repeater {
        model: burst.count

        Icon {
            required property int index
            readonly property real angle: 2 * Math.PI * (index + 0.3) / burst.count
            readonly property real distance: burst.start + (burst.reach - burst.start) * burst.progress * (index % 2 ? 1 : 0.7)

            name: burst.icon
            size: burst.size
            x: (burst.width - size) / 2 + Math.cos(angle) * distance
            y: (burst.height - size) / 2 + Math.sin(angle) * distance
        }
    }
    NumberAnimation on progress { from: 0; to: 1; duration: burst.duration; easing.type: Easing.OutCubic; running: burst.visible }
}
