import QtQuick
import Mollarks

// A hired villain, dangling on a string in front of its mollark.
Item {
    id: bait

    property alias picture: snack.source

    anchors.fill: parent
    transformOrigin: Item.Top

    Plate { anchors.horizontalCenter: parent.horizontalCenter; width: 2; height: parent.height - snack.height / 2; color: Theme.textSoft }
    Picture { id: snack; anchors.bottom: parent.bottom; width: parent.width; height: width }
    Swing { target: bait; property: "rotation"; from: -9; to: 9; period: 1500; loops: Animation.Infinite; running: bait.visible }
}
