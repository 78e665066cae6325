import QtQuick
import Mollarks

// A message of the tutorial. `first` leads to `second`; each is a picture's `source` and a `text`.
Popup {
    id: lesson

    property alias text: story.text
    property alias answer: ok.text
    property var first
    property var second

    component Figure: Column {
        property var shown

        width: 140

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 56; height: 56; source: shown.source }
        Label { width: parent.width; text: shown.text; color: Theme.textGold }
    }

    component: "tutorial_message_controller"
    closable: false
    rays: true

    Paragraph { id: story; color: Theme.text }
    Well {
        width: parent.width
        height: 102

        Row {
            anchors.centerIn: parent

            Figure { shown: lesson.first }
            Icon { y: 14; name: "arrow_right" }
            Figure { shown: lesson.second }
        }
    }
    Button {
        id: ok

        // From the caption's end to the fingertip, so that the hand's ring leaves the caption in sight.
        readonly property real ringRoom: Theme.handRing / 2 + Theme.gap
        // From the fingertip to the button's end, so that a tap there still lands on the button.
        readonly property real edgeRoom: 20

        objectName: "m_ok_button"
        textName: "m_answer"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(280, textWidth + 2 * (ringRoom + edgeRoom))
        color: Theme.green

        // Beside the caption, which the hand would hide.
        Item { objectName: "m_hand_target"; x: (ok.width + ok.textWidth) / 2 + ok.ringRoom; y: ok.height / 2 }
    }
}
