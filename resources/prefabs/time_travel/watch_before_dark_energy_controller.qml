import QtQuick
import Mollarks

Popup {
    component: "watch_before_dark_energy_controller"
    title: "30% more Mutagen"
    titleColor: Theme.green
    picture: "art/pictures/mutagen_vat"
    rays: true

    Paragraph { text: "Watch a video before you leave\nand take some extra along." }
    NumberLine { objectName: "m_dark_energy_result2"; size: Theme.fontHuge; color: Theme.textMutagen }
    ButtonRow {
        Button { objectName: "m_skip_button"; width: parent.buttonWidth; text: "Skip" }
        AdButton { objectName: "m_watch_button"; width: parent.buttonWidth; text: "Watch" }
    }
    Paragraph { objectName: "m_available_ads"; size: Theme.fontSmall }
}
