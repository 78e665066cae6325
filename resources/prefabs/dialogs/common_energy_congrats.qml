import QtQuick
import Mollarks

Popup {
    component: "common_energy_congrats"
    title: "Congratulations!"
    titleColor: Theme.green
    picture: "art/pictures/congrats"
    pictureSize: 190
    rays: true
    closable: false
    hint: "Tap to continue"

    Paragraph { text: "Your flock has been rewarded" }
    NumberLine { objectName: "m_energy2"; size: Theme.fontHuge; color: Theme.textEnergy }
    NumberLine { objectName: "m_dark_energy2"; size: Theme.fontHuge; color: Theme.textMutagen }
}
