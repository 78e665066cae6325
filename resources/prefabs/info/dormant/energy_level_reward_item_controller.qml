import QtQuick
import Mollarks

Card {
    property string component: "energy_level_reward_item_controller"
    property string m_coin_sprite: Theme.sprites.coin
    property string m_power_crystal_sprite: Theme.sprites.crypto_coin

    width: parent.width
    height: 68

    Picture { objectName: "m_icon"; x: 14; y: 11; width: 46; height: 46 }
    Label { objectName: "m_text"; x: 74; width: parent.width - x - 12; height: parent.height; horizontalAlignment: Text.AlignLeft }
}
