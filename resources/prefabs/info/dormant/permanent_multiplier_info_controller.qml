import QtQuick
import Mollarks

Popup {
    component: "permanent_multiplier_info_controller"
    motion: "clip"
    title: "Permanent Multiplier"
    picture: "art/pictures/multiplier"
    rays: true

    Paragraph { text: "It multiplies the profit of every disaster in this world, and no time travel takes it away."; color: Theme.text }
    Button { objectName: "m_shop_button"; anchors.horizontalCenter: parent.horizontalCenter; text: "Shop"; icon: "shop"; color: Theme.amber }
}
