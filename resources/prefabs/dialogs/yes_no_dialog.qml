import QtQuick
import Mollarks

Popup {
    component: "yes_no_dialog"
    title: "Are you sure?"
    picture: "art/pictures/question"
    closable: false

    Paragraph { objectName: "m_message"; size: Theme.fontLarge; color: Theme.text }
    ButtonRow {
        Button { objectName: "m_no_button"; width: parent.buttonWidth; text: "No" }
        Button { objectName: "m_yes_button"; width: parent.buttonWidth; text: "Yes"; color: Theme.green }
    }
}
