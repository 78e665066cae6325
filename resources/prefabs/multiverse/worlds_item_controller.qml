import QtQuick
import Mollarks

Card {
    id: row

    property string component: "worlds_item_controller"
    property bool affordable: false

    component Action: Button {
        x: view.x + view.width - width
        y: parent.height - height - 9
        width: 196
        height: 58
    }
    component Unlock: Action {
        id: unlock

        property alias priceName: price.objectName

        color: row.affordable ? Theme.amber : Theme.muted

        Label { y: 3; width: parent.width; text: "Unlock"; size: Theme.fontSmall; color: unlock.textColor }
        Label { id: price; x: 10; y: 19; width: parent.width - 20; height: 30; size: Theme.fontLarge; color: unlock.textColor }
    }

    width: parent.width
    height: 272

    Picture { id: view; objectName: "m_image"; anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 456; height: 190 }
    Icon { x: view.x - 8; y: view.y - 4; name: "lock"; size: 64; rotation: -12; visible: !open.visible }
    Label { objectName: "m_title"; x: view.x + 4; y: open.y; width: open.x - x - 10; height: open.height; size: Theme.fontTitle; horizontalAlignment: Text.AlignLeft }
    Action { id: open; objectName: "m_open_button"; text: "Travel"; icon: "rocket"; color: Theme.green }
    Unlock { objectName: "m_buy_with_energy_button"; priceName: "m_energy_price" }
    Unlock { objectName: "m_buy_with_power_crystals_button"; priceName: "m_power_crystals_price" }
}
