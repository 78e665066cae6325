import QtQuick
import Mollarks

Popup {
    component: "thanks_for_purchasing"
    title: "Thank you!"
    titleColor: Theme.pink
    picture: "art/pictures/thanks"
    pictureSize: 200
    rays: true
    closable: false
    hint: "Tap to continue"

    Paragraph { text: "Your purchase is complete"; size: Theme.fontLarge; color: Theme.text }
    Paragraph { text: "The whole flock is flapping with joy."; bottomPadding: 8 }
}
