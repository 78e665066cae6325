import QtQuick
import Mollarks

Popup {
    component: "equivalent_congrats"
    title: "What a lot of energy!"
    titleColor: Theme.green
    picture: "art/equivalents/firefly"
    pictureName: "m_icon"
    pictureSize: 190
    rays: true
    closable: false

    Paragraph { objectName: "m_text"; size: Theme.fontLarge; color: Theme.text }
    Button { objectName: "m_ok_button"; anchors.horizontalCenter: parent.horizontalCenter; text: "OK"; color: Theme.green }
}
