import QtQuick
import Mollarks

Popup {
    motion: "clip"
    title: "Connection lost"
    titleColor: Theme.red
    picture: "art/pictures/no_internet"
    closable: false

    Paragraph { text: "Check your network, then try again."; color: Theme.text }
    Button {
        objectName: "m_retry_button"
        width: parent.width

        // The caption is pure green or pure red: one needs a dark ground, the other a light one.
        Plate { anchors.fill: caption; color: caption.color.r > caption.color.g ? Theme.alarmGround : Theme.night; radius: height / 2 }
        Label { id: caption; objectName: "m_retry_label"; anchors.centerIn: parent; width: 180; height: 38; size: Theme.fontLarge }
    }
}
