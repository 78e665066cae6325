import QtQuick
import Mollarks

Item {
    anchors.fill: parent

    Item {
        property string component: "sounder2"
        property string m_button_click: "sounds/button_click"
        property string m_annihilate: "sounds/annihilate"
        property string m_activate_disaster: "sounds/activate_disaster"
        property string m_reset: "sounds/reset"
        property string m_store_buy: "sounds/store_buy"
        property string m_warp: "sounds/warp"
        property string m_time_travel: "sounds/time_travel"
        property string m_black_hole: "sounds/black_hole"
        property string m_upgrade_button: "sounds/upgrade_button"
        property string m_villain_button: "sounds/villain_button"
        // The clips sounds/energy_0, sounds/energy_1 and so on.
        property string m_energies: "sounds/energy_"
    }
    Item {
        property string component: "sounder"
        property string m_button_click: "sounds/button_click"
        property string m_popup_ribbon_show: "sounds/popup_ribbon_show"
        property string m_main_theme
        property string m_western_theme
        property string m_robbery_theme
        property string m_castle_theme
        property string m_cyber_robbery_theme
    }
    Item { property string component: "purchaser" }
    Instance { source: "prefabs/boot/startup_screen" }
}
