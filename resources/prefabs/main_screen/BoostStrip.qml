import QtQuick
import QtQuick.Layouts
import Mollarks

// The boosts, the quick warp, the free rewards and the buy amount, above the rows.
RowLayout {
    height: 56
    spacing: 7

    component Slot: Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 100
        Layout.maximumWidth: 124
    }
    component Gift: Slot {
        objectName: "m_free_reward_holders"
        Layout.preferredWidth: 64
        Layout.minimumWidth: Theme.touch

        Button { objectName: "m_free_reward_buttons"; anchors.fill: parent; icon: "gift"; iconSize: 30; color: Theme.pink }
    }

    Slot {
        objectName: "m_profit_boost_holder"

        Button {
            objectName: "m_profit_boost_button"
            anchors.fill: parent
            color: profitRunning.visible ? Theme.green : Theme.violet

            ChipFace { objectName: "m_profit_boost_first_time_holder"; icon: "profit"; text: "Profit" }
            ChipFace { id: profitRunning; objectName: "m_profit_boost_add_time_holder"; icon: "profit"; textName: "m_profit_boost_timer" }
        }
        Button {
            objectName: "m_new_profit_boost_button"
            anchors.fill: parent

            Plate { objectName: "m_new_profit_boost_progress"; anchors.fill: parent; anchors.margins: 2; radius: 13; color: Theme.green; shade: 0.14; fill: 0 }
            ChipFace { objectName: "m_new_profit_boost_first_time_holder"; icon: "ad"; text: "Profit" }
            ChipFace { objectName: "m_new_profit_boost_add_time_holder"; icon: "ad"; textName: "m_new_profit_boost_timer" }
        }
    }
    Slot {
        objectName: "m_speed_boost_holder"

        Item {
            anchors.fill: parent

            Button {
                objectName: "m_boost_button"
                anchors.fill: parent
                color: speedRunning.visible ? Theme.green : Theme.violet

                ChipFace { objectName: "m_speed_boost_not_active_holder"; icon: "rocket"; text: "Speed" }
                Item {
                    id: speedRunning

                    objectName: "m_speed_boost_active_holder"
                    anchors.fill: parent

                    ChipFace { objectName: "m_boost_timer_holder"; icon: "rocket"; textName: "m_boost_timer" }
                }
            }
        }
    }
    Slot {
        objectName: "m_quick_time_warp_holder"

        Button { objectName: "m_warp_button"; anchors.fill: parent; ChipFace { icon: "warp"; textName: "m_warps_count" } }
    }
    Slot {
        objectName: "m_free_reward_holder"

        Button { objectName: "m_free_reward_button"; anchors.fill: parent; color: Theme.pink; ChipFace { icon: "gift"; textName: "m_free_reward_timer" } }
    }
    Gift {}
    Gift {}
    Gift {}
    Slot {
        objectName: "m_run_all_object"
        visible: false

        Button {
            objectName: "m_run_all_button"
            anchors.fill: parent

            ChipFace { textName: "m_run_all_count" }
            Picture { objectName: "m_run_all_icon"; x: 7; y: 9; width: 31; height: 31 }
        }
    }
    Item { Layout.fillWidth: true; Layout.preferredWidth: 0.01; Layout.leftMargin: -parent.spacing }
    Slot {
        Button { objectName: "m_upgrade_type_button"; textName: "m_upgrade_type_text"; anchors.fill: parent; color: Theme.amber }
    }
}
