import QtQuick
import Mollarks

Popup {
    component: "about_music_controller"
    title: "About the music"
    picture: "art/pictures/music"

    Label { width: parent.width; text: "The Mollark Wheel Band"; size: Theme.fontLarge; color: Theme.textGold }
    Paragraph { text: "Every world has a tune of its own, made to keep small legs running. If one has stuck in your head, come and say hello." }
    ButtonRow {
        Button { objectName: "m_instagram"; width: parent.buttonWidth; text: "Photos"; icon: "camera"; color: Theme.pink }
        Button { objectName: "m_tiktok"; width: parent.buttonWidth; text: "Videos"; icon: "ad"; color: Theme.cyan }
    }
}
