import QtQuick
import Mollarks

// A commercial for an invented product, in which three mollarks bounce about a toaster.
Item {
    id: ad

    property string component: "test_ad"

    anchors.fill: parent

    Blocker {}
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.night }
            GradientStop { position: 0.5; color: Theme.serumPanel }
            GradientStop { position: 1; color: Theme.night }
        }
    }

    Pill { x: 20; y: 30; text: "TEST AD"; textSize: Theme.fontBody; color: Theme.amber; textColor: Theme.textOnAmber }
    CloseButton { x: parent.width - width - 20; y: 20 }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
        width: Theme.popupWidth
        spacing: 12

        Label { width: parent.width; text: "DOOM TOASTER"; size: Theme.fontHuge; color: Theme.textGold }
        Paragraph { text: "Breakfast has never been this final."; size: Theme.fontLarge; color: Theme.text }
        Item {
            width: parent.width
            height: 430

            Hero { y: 40; source: "art/equivalents/toaster"; size: 270; rays: true }
            Repeater {
                model: 3

                Picture {
                    id: fan

                    required property int index

                    x: 24 + index * 150
                    y: 310
                    width: 120
                    height: 120
                    source: "art/mollark/mascot"

                    Swing { target: fan; property: "y"; from: 310; to: 280; period: 520 + 90 * fan.index; loops: Animation.Infinite; running: ad.visible }
                    Swing { target: fan; property: "rotation"; from: -8; to: 8; period: 1040 + 180 * fan.index; loops: Animation.Infinite; running: ad.visible }
                }
            }
        }
        Paragraph { text: "Nine out of ten mollarks are toast."; size: Theme.fontLarge }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 164
        width: Theme.popupWidth
        spacing: 10

        Label { objectName: "m_countdown"; width: parent.width; size: Theme.fontTitle; color: earned.visible ? Theme.textMutagen : Theme.text }
        Bar { width: parent.width; fillName: "m_progress" }
        Paragraph { text: earned.visible ? "Close the ad to get back to your flock." : "Close it early and there is no reward." }
        Paragraph { text: "This is a test ad. Nothing is for sale."; size: Theme.fontTiny }
    }
    Burst { id: earned; objectName: "m_earned"; x: parent.width / 2; y: parent.height - 146; reach: 190; count: 12; size: 30; visible: false }
}
