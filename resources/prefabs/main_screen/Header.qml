import QtQuick
import QtQuick.Layouts
import Mollarks

// The balances and the shortcuts at the top of the main screen.
Item {
    id: header

    // Long numbers take the whole width of the counter, and push the multiplier and the lamp down to a line of their own.
    readonly property bool longNumbers: oldFormat.visible || Math.max(energy.text.length, mutagen.text.length) > 7

    height: Theme.balancesHeight

    RowLayout {
        x: Theme.margin
        y: 8
        width: parent.width - 2 * x
        height: 58
        spacing: 9

        PointerArea {
            objectName: "m_main_character_button"
            implicitWidth: 62
            implicitHeight: 58
            scale: pressed ? 0.94 : 1

            Card { width: 58; height: 58; radius: 29; color: Theme.violet }
            Picture { x: 5; y: 4; width: 48; height: 48; source: "art/mollark/mascot" }
            Pill { textName: "m_rank"; x: 66 - width; y: 36; color: Theme.ink; outlineColor: Theme.textGold; textColor: Theme.textGold; opacity: text !== "0" }
        }
        Balance { objectName: "m_button_crystals"; currency: "coins" }
        Balance { objectName: "m_button_power_crystals"; currency: "crypto_coins" }
        Balance { objectName: "m_button_reality_crystals"; currency: "super_serum" }
        Button { objectName: "m_menu_button"; implicitWidth: 54; implicitHeight: 56; icon: "menu"; iconSize: 28; CloudSaveBadge {} }
    }

    PointerArea {
        objectName: "m_energy_info_button"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 68
        width: 280
        height: 100

        // Anchored at the left, so that running digits do not shake it.
        Item {
            objectName: "m_new_numbers_format_holder"
            x: header.longNumbers ? 0 : 44
            width: parent.width - x

            LiveNumber { id: energy; objectName: "m_energy"; m_type: "energy"; size: Theme.fontHuge; outlined: true }
            LiveNumber { id: mutagen; objectName: "m_mutagen"; m_type: "mutagen"; x: 12; y: 52; width: parent.width - x; size: 20; color: Theme.textMutagen; outlined: true }
        }
        Item {
            id: oldFormat

            objectName: "m_old_numbers_format_holder"
            x: 44

            Icon { y: 9; name: "energy"; size: 38 }
            LivePowerNumber { m_type: "energy"; x: 42; y: 11; size: 29; outlined: true }
            Icon { x: 12; y: 52; name: "mutagen"; size: 22 }
            LivePowerNumber { m_type: "dark_energy"; x: 38; y: 51; size: 19; color: Theme.textMutagen; outlined: true }
        }
        Item {
            id: lamp

            x: header.longNumbers ? 168 : 18
            y: header.longNumbers ? 76 : 52

            Icon { name: "lamp_off"; size: 24 }
            Icon { id: light; name: "lamp_on"; size: 24; opacity: 0 }
            Animator {
                objectName: "m_lamp_animator"

                Clip { name: "idle"; NumberAnimation { target: light; property: "opacity"; to: 0; duration: 250 } }
                Clip { name: "active"; NumberAnimation { target: light; property: "opacity"; to: 1; duration: 120 } }
            }
        }
    }

    Item {
        objectName: "m_indicators_holder"
        x: 6
        y: 71
        width: parent.width - 2 * x

        Column {
            SideButton { buttonName: "m_disasters_button"; icon: "book" }
            SideButton { buttonName: "m_equivalent_button"; icon: "scales" }
        }
        PointerArea {
            objectName: "m_button_multipliers"
            button: false
            x: parent.width / 2 + (header.longNumbers ? -84 : 30)
            y: header.longNumbers ? 74 : 50
            width: 104
            height: 24

            Label {
                property string component: "global_value_text_controller"
                property string m_type: "permanent_multiplier"

                anchors.fill: parent
                color: Theme.textGold
                spriteSize: 22
                outlined: true
                horizontalAlignment: Text.AlignLeft
            }
        }
        Grid {
            x: parent.width - width
            rows: 2
            flow: Grid.TopToBottom
            layoutDirection: Qt.RightToLeft

            SideButton { buttonName: "m_shop_button"; icon: "shop"; changes: "shop" }
            SideButton { objectName: "m_game_over_holder"; buttonName: "m_game_over_button"; icon: "crown"; color: Theme.red; changes: "game_over" }
            SideButton { buttonName: "m_black_hole_button"; icon: "black_hole" }
            SideButton { objectName: "m_special_offer_holder"; buttonName: "m_special_offer_button"; timerName: "m_special_offer_timer"; icon: "offer"; color: Theme.pink }
            SideButton { objectName: "m_first_time_buyer_special_offer_holder"; buttonName: "m_first_time_buyer_specrial_offer_button"; timerName: "m_first_time_buyer_special_offer_timer"; icon: "star"; color: Theme.pink }
        }
    }
}
