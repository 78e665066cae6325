import QtQuick
import Mollarks

// A window's main picture, bobbing gently, with turning rays for a celebration.
Item {
    id: hero

    property alias source: picture.source
    property alias pictureName: picture.objectName
    property real size: 160
    property bool rays: false

    width: parent.width
    height: size

    Picture {
        anchors.centerIn: parent
        width: hero.size * 1.4
        height: width
        source: "art/pictures/rays"
        opacity: 0.5
        visible: hero.rays

        RotationAnimation on rotation { from: 0; to: 360; duration: 24000; loops: Animation.Infinite; running: hero.rays && hero.visible }
    }
    Picture {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        width: hero.size
        height: width

        SequentialAnimation on y {
            loops: Animation.Infinite
            running: hero.visible
            NumberAnimation { from: 2; to: -3; duration: 1300; easing.type: Easing.InOutSine }
            NumberAnimation { from: -3; to: 2; duration: 1300; easing.type: Easing.InOutSine }
        }
    }
}
