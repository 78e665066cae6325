import QtQuick
import Mollarks

Popup {
    component: "menu_controller"
    title: "Menu"
    picture: "art/mollark/mascot"
    pictureSize: 96
    spacing: 10

    component WorldRow: MenuRow {
        width: Math.floor((parent.width - 2 * parent.spacing) / 3)
        icon: "wrench"
        color: Theme.card
    }

    Flow {
        width: parent.width
        spacing: 8

        MenuRow { buttonName: "m_upgrades_button"; text: "Upgrades"; icon: "arrow_up"; Badge { objectName: "m_upgrades_notification"; m_changes_name: "upgrades_energy,upgrades_dark_energy,upgrades_crystals" } }
        MenuRow { buttonName: "m_managers_button"; text: "Villains"; icon: "villain"; Badge { objectName: "m_managers_notification"; m_changes_name: "villains_energy,villains_dark_energy" } }
        MenuRow { buttonName: "m_time_button"; text: "Time travel"; icon: "hourglass"; Badge { objectName: "m_dark_energy_notification"; m_changes_name: "time_travel" } }
        MenuRow { buttonName: "m_worlds_button"; text: "Worlds"; icon: "planet"; Badge { objectName: "m_worlds_notification"; m_changes_name: "universes" } }
        MenuRow { buttonName: "m_energy_levels_button"; text: "Progress"; icon: "trophy" }
        MenuRow { buttonName: "m_shop_button"; text: "Shop"; icon: "shop"; Badge { objectName: "m_shop_notification"; m_changes_name: "shop" } }

        MenuRow { buttonName: "m_disasters_button"; text: "Disasters"; icon: "book"; color: Theme.card }
        MenuRow { buttonName: "m_energy_button"; text: "Energy"; icon: "energy"; color: Theme.card }
        MenuRow { buttonName: "m_equivalent_button"; text: "Equivalent"; icon: "scales"; color: Theme.card }
        MenuRow { buttonName: "m_test_button"; text: "What's next"; icon: "sparkle"; color: Theme.card }
        MenuRow { buttonName: "m_about_music_button"; text: "Music credits"; icon: "music"; color: Theme.card }
        MenuRow { buttonName: "m_settings_button"; text: "Settings"; icon: "gear"; color: Theme.cyan }

        WorldRow { buttonName: "m_world_button_0"; text: "World 1" }
        WorldRow { buttonName: "m_world_button_1"; text: "World 2" }
        WorldRow { buttonName: "m_world_button_2"; text: "World 3" }
        MenuRow { buttonName: "m_boost_button"; text: "Boost"; icon: "multiplier"; color: Theme.card }
        MenuRow { buttonName: "m_log_button"; text: "Log"; icon: "copy"; color: Theme.card }
    }
}
