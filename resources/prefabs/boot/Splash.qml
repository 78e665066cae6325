import QtQuick
import Mollarks

// The look of the boot and loading screens: the logo above a mollark that runs while the player waits.
Item {
    id: splash

    property string component

    anchors.fill: parent

    Blocker {}
    Picture { anchors.fill: parent; source: "worlds/0/background"; cover: true }
    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height * 0.5 - 250; width: 450; height: 150; source: "art/logo" }
    Pill { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height * 0.5 - 100; text: "IDLE GAME"; textSize: Theme.fontLarge; color: Theme.amber; textColor: Theme.textOnAmber; width: 176 }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.5 - 30
        width: 240
        height: width

        Picture { anchors.fill: parent; anchors.margins: 8; source: "worlds/0/backdrops/mollark_0" }
        Picture {
            anchors.fill: parent
            source: "art/mollark/wheel"

            RotationAnimation on rotation { from: 0; to: 360; duration: 2400; loops: Animation.Infinite }
        }
        Picture { id: mascot; anchors.horizontalCenter: parent.horizontalCenter; width: 176; height: width; source: "art/mollark/mascot" }
        Swing { target: mascot; property: "y"; from: 34; to: 24; period: 420; loops: Animation.Infinite; running: true }
    }
}
