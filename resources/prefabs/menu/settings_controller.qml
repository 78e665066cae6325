import QtQuick
import Mollarks

Popup {
    component: "settings_controller"
    title: "Settings"
    picture: "art/icons/gear"
    pictureSize: 84
    spacing: 10

    component SwitchRow: MenuRow {
        property alias switchName: view.objectName

        width: parent.width
        color: Theme.card

        Switch { id: view; x: parent.width - width - 12; anchors.verticalCenter: parent.verticalCenter }
    }

    Flow {
        width: parent.width
        spacing: 8

        SwitchRow { buttonName: "m_sounds"; switchName: "m_sound_switch"; text: "Sounds"; icon: "sound" }
        SwitchRow { buttonName: "m_music"; switchName: "m_music_switch"; text: "Music"; icon: "music" }
        SwitchRow { buttonName: "m_notifications"; switchName: "m_notifications_switch"; text: "Reminders"; icon: "bell" }
        SwitchRow { buttonName: "m_long_numbers"; switchName: "m_long_numbers_switch"; text: "Long number names"; icon: "numbers" }

        MenuRow { buttonName: "m_account"; text: "Account"; icon: "cloud"; color: Theme.cyan; CloudSaveBadge {} }
        MenuRow { buttonName: "m_achievements"; text: "Trophies"; icon: "trophy" }
        MenuRow { buttonName: "m_rate"; text: "Rate the game"; icon: "star" }
        MenuRow { buttonName: "m_support"; text: "Write to us"; icon: "mail" }
        MenuRow { buttonName: "m_discord_server"; text: "Community"; icon: "chat" }
        MenuRow { buttonName: "m_about_music_button"; text: "Music credits"; icon: "heart" }
        MenuRow { buttonName: "m_cheats"; text: "Developer"; icon: "wrench" }
        MenuRow { buttonName: "m_reset"; text: "Start over"; icon: "warning"; color: Theme.red }
    }
    PointerArea {
        objectName: "m_copy_button"
        width: parent.width
        height: 52

        Well { anchors.fill: parent }
        Label { x: 16; y: 6; text: "Player ID"; size: Theme.fontTiny; color: Theme.textSoft }
        Label { objectName: "m_user_id"; x: 16; y: 24; width: parent.width - 72; size: Theme.fontSmall; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight }
        Icon { x: parent.width - 44; y: 11; name: "copy"; size: 30 }
        Pill { objectName: "m_copied"; x: parent.width - width - 50; y: -4; text: "Copied"; color: Theme.green }
    }
}
