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
        Card {
            anchors.centerIn: parent
            width: message.text ? 280 : 140
            height: message.text ? 184 : 140
            color: Theme.panel
            radius: Theme.radiusLarge

            Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: 28; width: 84; height: 84 }
            Label { id: message; objectName: "m_message"; x: 16; y: 128; width: parent.width - 32; size: Theme.fontLarge }
        }
    }
}
