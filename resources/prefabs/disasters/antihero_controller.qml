import QtQuick
import Mollarks

Popup {
    // Grows with its number, which has dozens of digits late in the game.
    component Figure: Well {
        property alias icon: picture.name
        property alias textName: caption.objectName
        property alias textColor: caption.color

        width: parent.width
        height: Math.max(52, caption.height + 16)

        Icon { id: picture; x: 10; anchors.verticalCenter: parent.verticalCenter; size: 34 }
        Paragraph { id: caption; x: 54; width: parent.width - x - 12; anchors.verticalCenter: parent.verticalCenter; size: 17; horizontalAlignment: Text.AlignLeft }
    }

    component: "antihero_controller"
    motion: "clip"
    titleName: "m_title"
    picture: "art/mollark/mascot"
    pictureName: "m_hero_sprite"
    pictureSize: 190
    rays: true
    spacing: 8

    Paragraph { objectName: "m_desc"; bottomPadding: 8 }
    Figure { icon: "star"; textName: "m_level"; textColor: Theme.textGold }
    Figure { icon: "speed"; textName: "m_speed"; textColor: Theme.text }
    Figure { icon: "profit"; textName: "m_profit"; textColor: Theme.textEnergy }
}
