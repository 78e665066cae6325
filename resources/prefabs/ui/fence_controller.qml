import QtQuick
import Mollarks

// Swallows taps at once, but fades in late, so that a quick answer causes no flash.
Blocker {
    property string component: "fence_controller"

    Rectangle {
        anchors.fill: parent
        color: Theme.glass
        opacity: 0

        SequentialAnimation on opacity {
            PauseAnimation { duration: 150 }
            NumberAnimation { to: 1; duration: 200 }
        }
        Spinner { id: spinner; anchors.centerIn: parent; width: 84; height: 84 }
        Label { objectName: "m_message"; anchors.top: spinner.bottom; anchors.topMargin: 20; width: parent.width; size: Theme.fontTitle }
    }
}
