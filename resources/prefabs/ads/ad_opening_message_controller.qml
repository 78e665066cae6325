import QtQuick
import Mollarks

Popup {
    component: "ad_opening_message_controller"
    title: "Just a moment"
    picture: "art/pictures/television"
    closable: false

    Paragraph { text: "The mollarks are tuning in your video..."; color: Theme.text }
    Spinner { anchors.horizontalCenter: parent.horizontalCenter }
}
