import QtQuick
import Mollarks

Popup {
    component: "purchasing"
    title: "Purchasing"
    picture: "art/pictures/coins_3"
    closable: false

    Spinner { anchors.horizontalCenter: parent.horizontalCenter }
    Paragraph { objectName: "m_wait_time"; text: "Waiting for the store..."; size: Theme.fontLarge; color: Theme.text; bottomPadding: 8 }
}
