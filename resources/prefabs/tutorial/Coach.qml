import QtQuick
import Mollarks

// The mascot's advice. Like any panel it takes the taps that land on it, so it lies between the balances and the top
// of the sliding windows, over the energy counter alone, whose figure its goal bar repeats: the rows, the buy amount,
// the bottom bar and every window stay within reach. The side buttons there are hidden while the tutorial runs.
Item {
    id: coach

    property string component: "tutorial_coach"

    anchors.horizontalCenter: parent.horizontalCenter
    y: Theme.balancesHeight - height - 2
    width: Theme.popupWidth + 24
    height: 100
    visible: false

    Blocker {}
    Card { anchors.fill: parent; color: Theme.text; radius: Theme.radiusLarge; outline: 3; lip: 6 }
    Picture { id: mascot; x: 8; width: 92; height: 92; source: "art/pictures/info" }
    Column {
        x: 108
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -3
        width: parent.width - x - 18
        spacing: 8

        Paragraph { objectName: "m_advice"; color: Theme.ink; horizontalAlignment: Text.AlignLeft }
        Bar {
            objectName: "m_goal"
            fillName: "m_goal_progress"
            fillColor: Theme.cyan
            width: parent.width
            height: 28

            Label { objectName: "m_goal_text"; anchors.fill: parent; size: Theme.fontSmall }
        }
    }
    NumberAnimation on scale { from: 0.6; to: 1; duration: 300; easing.type: Easing.OutBack; running: coach.visible }
    Swing { target: mascot; property: "y"; from: 5; to: 0; period: 1800; loops: Animation.Infinite; running: coach.visible }
}
