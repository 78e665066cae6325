import QtQuick
import Mollarks

// What both offers show: the pack under its discount seal, its contents, the time left and the price.
Popup {
    id: offer

    // The pictures coins_1, coins_2 and so on.
    property string m_crystal_sprites: "art/pictures/coins_"
    property alias pack: hero.source
    // An emblem to the left of the pack.
    property alias emblem: emblemHolder.data

    titleColor: Theme.pink
    spacing: Theme.gap

    Hero {
        id: hero

        rays: true

        Item { id: emblemHolder; y: 22; width: 116; height: 116 }
        Plate {
            id: seal

            x: parent.width - width - 8
            y: 28
            width: 104
            height: 104
            radius: 52
            rotation: 10
            color: Theme.red
            outline: 3
            outlineColor: Theme.ink
            shade: 0.14

            Label { objectName: "m_discount_percentage"; x: 10; y: 22; width: 84; size: 32 }
            Label { y: 60; width: parent.width; text: "OFF"; color: Theme.textGold }
            Swing { target: seal; property: "scale"; from: 1; to: 1.07; period: 1400; loops: Animation.Infinite; running: offer.visible }
        }
    }
    PackLine { pictureName: "m_crystals_icon"; titleName: "m_crystals_amount"; titleSize: 32; titleColor: Theme.textGold; description: "Golden Coins" }
    PackLine { picture: "art/pictures/multiplier"; tagName: "m_multiplier_small"; tagColor: Theme.green; titleName: "m_multiplier_title"; titleColor: Theme.textMutagen; descriptionName: "m_multiplier_desc" }
    PackLine { picture: "art/icons/warp"; tagName: "m_time_warp_small"; tagColor: Theme.cyan; titleName: "m_time_warp_title"; titleColor: Theme.textEnergy; descriptionName: "m_time_warp_desc" }
    Item {
        width: parent.width
        height: 30

        Icon { id: clock; name: "clock"; size: 26; x: available.text ? 0 : 84; y: 2 }
        Label { objectName: "m_time_remain"; x: clock.x + 32; width: 262; height: parent.height; horizontalAlignment: Text.AlignLeft }
        Label { id: available; objectName: "m_available"; x: parent.width - width; width: 120; height: parent.height; size: Theme.fontSmall; color: Theme.textSoft; horizontalAlignment: Text.AlignRight }
    }
    Item {
        width: parent.width
        height: 72

        Button { objectName: "m_buy_button"; anchors.fill: parent; textName: "m_price"; textSize: Theme.fontTitle; color: Theme.amber }
        PurchaseBlocker {}
    }
}
