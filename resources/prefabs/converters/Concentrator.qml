import QtQuick
import Mollarks

// The controls of the energy concentrator.
Column {
    property string component: "crypto_coins_tab"

    width: parent.width
    spacing: 14

    Hero { source: "art/pictures/concentrator"; size: 170 }
    Paragraph { text: "Press your energy into Energy Coins.\nEach one takes far more than the last." }
    Well {
        width: parent.width
        height: 160

        RoundButton {
            objectName: "m_decrease_button"
            x: parent.width / 2 - 92 - width
            y: 16
            width: 60
            height: 62
            radius: 30

            Plate { anchors.centerIn: parent; width: 22; height: 6; radius: 3; color: Theme.text }
        }
        Label { objectName: "m_power_crystals_to_create"; x: parent.width / 2 - 2; y: 16; width: 86; height: 58; size: Theme.fontHuge; horizontalAlignment: Text.AlignLeft }
        Icon { x: parent.width / 2 - 62; y: 20; name: "power_crystal"; size: 50 }
        RoundButton { objectName: "m_increase_button"; x: parent.width / 2 + 92; y: 16; width: 60; height: 62; radius: 30; icon: "plus" }
        Label { y: 88; width: parent.width; text: "Energy needed"; size: Theme.fontSmall; color: Theme.textSoft }
        // The price turns red when it is too high, and red needs a light ground.
        Plate { anchors.fill: price; color: Theme.alarmGround; radius: height / 2; visible: price.color.r > price.color.b }
        NumberLine { id: price; objectName: "m_energy_required_for_power_crystals"; anchors.horizontalCenter: parent.horizontalCenter; y: 112; width: 300; size: Theme.fontTitle }
    }
    Button { objectName: "m_create_power_crystals_button"; anchors.horizontalCenter: parent.horizontalCenter; width: 300; text: "Create"; color: Theme.amber }
}
