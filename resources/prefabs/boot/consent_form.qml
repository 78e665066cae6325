import QtQuick
import Mollarks

Popup {
    component: "consent_form"
    title: "Your choice"
    picture: "art/pictures/consent"
    closable: false

    Paragraph { text: "May we personalise your ads?"; size: Theme.fontLarge; color: Theme.text }
    Paragraph { text: "Ads in Mollarks are optional and always pay a reward. If you accept, our ad partners may use this device's identifier to pick them for you. The game is the same either way." }
    ButtonRow {
        Button { objectName: "m_refuse_button"; width: parent.buttonWidth; text: "Refuse" }
        Button { objectName: "m_accept_button"; width: parent.buttonWidth; text: "Accept"; color: Theme.green }
    }
}
