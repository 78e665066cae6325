import QtQuick
import Mollarks

Popup {
    component: "rate_app_controller"
    title: "Enjoying Mollarks?"
    picture: "art/pictures/rate"
    pictureSize: 190
    rays: true

    Paragraph { text: "A few stars keep the little legs running. Would you tell others what you think of the game?"; color: Theme.text }
    Button { objectName: "m_rate_button"; anchors.horizontalCenter: parent.horizontalCenter; width: 280; text: "Rate the game"; icon: "star"; color: Theme.green }
}
