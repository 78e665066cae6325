import QtQuick
import Mollarks

Item {
    id: row

    property string component: "disaster_item_controller"
    readonly property int barsLeft: 126
    readonly property int barsWidth: width - barsLeft - 146

    width: parent.width
    height: 122

    Card { id: panel; objectName: "m_background_panel"; anchors.fill: parent; color: Theme.panel; radius: 22 }

    Item {
        objectName: "m_active_group"
        anchors.fill: parent

        PointerArea {
            id: wheel

            objectName: "m_run_button"
            x: 8
            y: 7
            width: 108
            height: 108
            scale: pressed ? 0.94 : 1

            Plate {
                id: halo

                objectName: "m_run_highlight"
                anchors.fill: parent
                anchors.margins: -5
                radius: width / 2
                color: Theme.textGold

                Swing { target: halo; property: "opacity"; from: 1; to: 0.3; period: 1100; loops: Animation.Infinite; running: halo.visible }
            }
            Picture { objectName: "m_background_sprite"; anchors.fill: parent; anchors.margins: 5 }
            Item { objectName: "m_mollark_holder"; anchors.fill: parent }
            Picture { objectName: "m_icon"; anchors.fill: parent; visible: false }
            Item { objectName: "m_food_holder"; x: 73; y: 2; width: 40; height: 48 }
            Template { objectName: "m_run_effect"; Burst { anchors.fill: parent; icon: "energy"; reach: 70 } }
        }

        Label {
            objectName: "m_name"
            x: row.barsLeft + 2
            y: 9
            width: row.barsWidth - 38 - (timeAbove.visible ? timeAbove.width : 0)
            height: 28
            size: 19
            horizontalAlignment: Text.AlignLeft
        }
        Label { id: timeAbove; objectName: "m_time_up"; x: row.barsLeft + row.barsWidth - width - 34; y: 9; width: 58; height: 28; size: Theme.fontTiny; color: Theme.textSoft; horizontalAlignment: Text.AlignRight }
        PointerArea {
            objectName: "m_info_button"
            x: row.barsLeft + row.barsWidth - 36
            width: Theme.touch
            height: Theme.touch

            Plate { anchors.centerIn: parent; width: 26; height: 26; radius: 13; color: Qt.lighter(panel.color, parent.pressed ? 1.9 : 1.5) }
            Icon { anchors.centerIn: parent; name: "info"; size: 16 }
        }

        Bar {
            id: cycle

            objectName: "m_progress_back"
            fillName: "m_progress"
            x: row.barsLeft
            y: 42
            width: row.barsWidth - (boost.visible ? boost.width + 6 : 0)
            height: 38

            Item {
                id: flow

                objectName: "m_progress_animated"
                anchors.fill: parent
                anchors.margins: 2

                Plate { objectName: "m_progress_animated_image"; anchors.fill: parent; radius: height / 2; shade: 0.2; gloss: true }
                Icon { id: spark; anchors.verticalCenter: parent.verticalCenter; name: "chevron_right"; size: 24; opacity: 0.3 }
                NumberAnimation { target: spark; property: "x"; from: flow.width / 2; to: flow.width - 30; duration: 900; loops: Animation.Infinite; running: flow.visible }
            }
            Label { objectName: "m_production_long2"; x: 13; width: parent.width - 22 - (time.visible ? time.contentWidth + 8 : 0); y: 3; height: parent.height - 6; size: 19; wrapMode: Text.Wrap; fontSizeMode: Text.Fit; horizontalAlignment: Text.AlignLeft }
            PowerNumber {
                valueName: "m_production"
                powerName: "m_production_power"
                x: 13
                anchors.verticalCenter: parent.verticalCenter

                Label { objectName: "m_in_a_second"; text: "/sec" }
            }
            Item {
                anchors.fill: parent
                visible: !boost.visible

                Label { id: time; objectName: "m_time"; width: parent.width - 12; height: parent.height; size: 14; horizontalAlignment: Text.AlignRight }
            }
        }
        Bar {
            objectName: "m_level_progress_back"
            fillName: "m_level_progress"
            x: row.barsLeft
            y: 86
            width: cycle.width
            height: 24

            Label { objectName: "m_level"; anchors.fill: parent; size: 14 }
        }
        Item {
            id: boost

            objectName: "m_boost_holder"
            x: row.barsLeft + row.barsWidth - width
            y: 44
            width: 50
            height: 67

            Button {
                objectName: "m_boost_button"
                anchors.fill: parent
                radius: 13
                color: boosted.visible ? Theme.green : Theme.pink

                Icon { id: boosted; objectName: "m_boost_on"; x: 10; y: 5; name: "rocket"; size: 30 }
                Icon { objectName: "m_boost_off"; x: 10; y: 5; name: "ad"; size: 30 }
                Label { objectName: "m_boost_multiplier"; x: 3; y: 36; width: 44; size: Theme.fontSmall }
            }
        }

        Item {
            x: parent.width - width - 12
            y: 14
            width: 124
            height: 94

            Card {
                objectName: "m_max_lable"
                anchors.fill: parent
                color: Qt.darker(panel.color, 1.5)

                Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 10; name: "crown"; size: 42 }
                Label { y: 54; width: parent.width; text: "MAX"; size: Theme.fontLarge; color: Theme.textGold }
            }
            Button { objectName: "m_upgrade_button"; anchors.fill: parent; visible: false }
            GameButton {
                id: upgrade

                readonly property color priceColor: interactable ? textColor : Theme.text

                objectName: "m_upgrade_button_new"
                m_allow_hold_click: true
                // Dark, because a price out of reach is drawn half transparent.
                m_disabled_color: Theme.sheet
                anchors.fill: parent
                color: Theme.amber

                Label { objectName: "m_upgrade_multiplier"; y: 10; width: parent.width; size: 17; color: upgrade.textColor }
                NumberWithName { objectName: "m_upgrade_price2"; x: 6; y: 56 - height / 2; width: parent.width - 12; size: 25; color: upgrade.priceColor }
                PowerNumber { id: oldPrice; valueName: "m_upgrade_price"; powerName: "m_upgrade_price_power"; anchors.horizontalCenter: parent.horizontalCenter; y: 44; size: 16; color: upgrade.priceColor }
            }
        }
    }

    Item {
        objectName: "m_notactive_group"
        anchors.fill: parent

        Item {
            x: 8
            y: 7
            width: 108
            height: 108

            Well { anchors.fill: parent; anchors.margins: 4; radius: width / 2; color: cycle.color }
            Picture { anchors.fill: parent; source: "art/mollark/wheel"; opacity: lock.visible ? 0.35 : 1 }
            Picture { objectName: "m_notactive_icon"; anchors.fill: parent; anchors.margins: 12 }
            Picture { objectName: "m_notactive_icon_desaturated"; anchors.fill: parent; anchors.margins: 12; color: Qt.alpha(panel.color, 0.85) }
            Icon { id: lock; objectName: "m_locked_filter"; x: 72; y: 70; name: "lock"; size: 36 }
        }
        Button {
            id: buy

            objectName: "m_notactive_buy_button"
            x: row.barsLeft
            y: 14
            width: parent.width - x - 12
            height: 94
            color: lock.visible ? Qt.tint(panel.color, Qt.alpha(Theme.textSoft, 0.16)) : Theme.amber

            Label { objectName: "m_notactive_name"; x: 10; y: 13; width: parent.width - 20; size: 20; color: buy.textColor }
            NumberLine { id: newPrice; objectName: "m_buy_price2"; x: 10; y: 41; width: parent.width - 20; size: 26; color: buy.textColor }
            PowerNumber { anchors.horizontalCenter: parent.horizontalCenter; y: 43; size: 24; color: buy.textColor; value: oldPrice.value; power: oldPrice.power; visible: !newPrice.visible }
        }
    }

    Template { objectName: "m_new_level_effect"; Burst { x: parent.width - 74; y: parent.height / 2; start: 58; reach: 92 } }
}
