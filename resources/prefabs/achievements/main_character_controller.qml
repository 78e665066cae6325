import QtQuick
import Mollarks

Popup {
    component: "main_character_controller"
    title: "Mastermind"
    picture: "art/pictures/rank"
    pictureSize: 180
    rays: true

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        Picture { width: 60; height: 60; source: "art/mollark/mascot" }
        Label { height: 60; text: "Rank"; size: Theme.fontHuge }
        Label { objectName: "m_rank"; height: 60; size: Theme.fontHuge; color: Theme.textGold }
    }
    Paragraph { objectName: "m_desc" }
    Button { objectName: "m_settings_button"; anchors.horizontalCenter: parent.horizontalCenter; icon: "gear"; text: "Menu" }
}
