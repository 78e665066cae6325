import QtQuick
import Mollarks

Popup {
    component: "not_enough_crystals"
    title: "Not enough coins"
    picture: "art/pictures/not_enough"
    closable: false
    hint: "Tap to continue"

    Paragraph { text: "The purse is too light for that. Milestones and daily gifts bring more Golden Coins."; color: Theme.text; bottomPadding: 8 }
}
