import QtQuick
import Mollarks

Popup {
    component: "game_over_controller"
    title: "World complete!"
    titleColor: Theme.green
    picture: "art/pictures/game_over"
    pictureSize: 200
    rays: true

    Paragraph { objectName: "m_final_text"; size: 20; color: Theme.text }
    Well {
        width: parent.width
        height: 102

        Paragraph { y: 12; text: "Start this world over and get" }
        Label { objectName: "m_crystal_reward"; y: 38; width: parent.width; height: 54; size: Theme.fontHuge; color: Theme.textGold }
    }
    Button { objectName: "m_reset_button"; width: parent.width; color: Theme.green; text: "Reset and collect" }
}
