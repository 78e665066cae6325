import QtQuick
import QtQuick.Layouts
import Mollarks

// The balances and the shortcuts at the top of the main screen.
Item {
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
            Pill { textName: "m_rank"; x: 66 - width; y: 37; text: "1"; color: Theme.pink }
        }
        Balance { objectName: "m_button_crystals"; currency: "coins" }
        Balance { objectName: "m_button_power_crystals"; currency: "crypto_coins" }
        Balance { objectName: "m_button_reality_crystals"; currency: "super_serum" }
        Button { objectName: "m_menu_button"; implicitWidth: 54; implicitHeight: 56; icon: "menu"; iconSize: 28; CloudSaveBadge {} }
    }

    PointerArea {
        objectName: "m_energy_info_button"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 74
        width: 268
        height: 90

        Well { anchors.fill: parent; color: Theme.glass; radius: Theme.radiusLarge }
        Item {
            objectName: "m_new_numbers_format_holder"
            x: 14
            width: parent.width - 24

            LiveNumber { objectName: "m_energy"; m_type: "energy"; y: 3; size: Theme.fontHuge }
            LiveNumber { objectName: "m_mutagen"; m_type: "mutagen"; x: 12; y: 56; width: parent.width - 44; size: 20; color: Theme.textMutagen }
        }
        Item {
            objectName: "m_old_numbers_format_holder"
            x: 14

            Icon { y: 12; name: "energy"; size: 38 }
            LivePowerNumber { m_type: "energy"; x: 42; y: 12; size: 31 }
            Icon { x: 8; y: 58; name: "mutagen"; size: 22 }
            LivePowerNumber { m_type: "dark_energy"; x: 42; y: 57; size: 19; color: Theme.textMutagen }
        }
        Item {
            id: lamp

            x: parent.width - 38
            y: 55

            Icon { name: "lamp_off"; size: 27 }
            Icon { id: light; name: "lamp_on"; size: 27; opacity: 0 }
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
        y: 70
        width: parent.width - 2 * x

        Flow {
            width: 124
            spacing: 0

            SideButton { buttonName: "m_disasters_button"; icon: "book" }
            SideButton { buttonName: "m_equivalent_button"; icon: "scales" }
        }
        PointerArea {
            objectName: "m_button_multipliers"
            button: false
            x: 7
            y: 56
            width: 110
            height: 36

            Well { anchors.fill: parent; color: Theme.glass; radius: height / 2 }
            Label {
                property string component: "global_value_text_controller"
                property string m_type: "permanent_multiplier"

                anchors.fill: parent
                anchors.margins: 6
                spriteSize: 26
            }
        }
        Grid {
            x: parent.width - width
            columns: 2
            rowSpacing: 4
            layoutDirection: Qt.RightToLeft

            SideButton { buttonName: "m_shop_button"; icon: "shop"; changes: "shop" }
            SideButton { objectName: "m_game_over_holder"; buttonName: "m_game_over_button"; icon: "crown"; color: Theme.red; changes: "game_over" }
            SideButton { buttonName: "m_black_hole_button"; icon: "black_hole" }
            SideButton { objectName: "m_special_offer_holder"; buttonName: "m_special_offer_button"; timerName: "m_special_offer_timer"; icon: "offer"; color: Theme.pink }
            SideButton { objectName: "m_first_time_buyer_special_offer_holder"; buttonName: "m_first_time_buyer_specrial_offer_button"; timerName: "m_first_time_buyer_special_offer_timer"; icon: "star"; color: Theme.pink }
        }
    }
}
