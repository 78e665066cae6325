import QtQuick
import Mollarks

// The dimmed ground behind a window, which reports taps on it.
Blocker {
    property string component: "background_controller"
    property real m_maximum_fade: 0.75

    objectName: "m_background"

    Rectangle { objectName: "m_image"; anchors.fill: parent; color: Theme.night }
}
