import QtQuick
import Mollarks

// Lies over its parent's buy buttons while the store cannot take a purchase.
Item {
    property string component: "purchase_availability"
    property alias radius: veil.radius

    anchors.fill: parent

    Blocker {
        objectName: "m_blocker_image"
        visible: false

        Plate { id: veil; anchors.fill: parent; color: Theme.muted; radius: 16; outline: Theme.outline; outlineColor: Theme.ink }
        Icon { objectName: "m_rotating_element"; anchors.centerIn: parent; name: "spinner"; size: Math.min(56, parent.height - 16) }
    }
}
