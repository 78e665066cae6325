import QtQuick
import Mollarks

Popup {
    component: "common_congrats"
    title: "Word from the nest"
    picture: "art/pictures/info"
    closable: false
    hint: "Tap to continue"

    Paragraph { objectName: "m_message"; size: Theme.fontLarge; color: Theme.text; bottomPadding: 8 }
}
