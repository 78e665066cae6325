import QtQuick
import Mollarks

Sheet {
    component: "dark_energy_controller"
    title: "Time Travel"
    subtitle: "Start over, and bottle Dark Energy as Mutagen"
    picture: "art/pictures/mutagen_vat"

    component Figure: Well {
        property alias caption: heading.text

        height: 96

        Label { id: heading; x: 8; y: 12; width: parent.width - 16; size: Theme.fontSmall; color: Theme.textSoft }
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -4
        width: parent.width
        spacing: 14

        Item {
            width: parent.width
            height: 250

            Hero { source: "art/pictures/time_machine"; size: 250; rays: !later.visible }
            InfoButton { y: parent.height - height; m_window_message: 2 }
            Button { objectName: "m_main_character_button"; x: parent.width - width; y: parent.height - height; width: 112; height: 50; icon: "crown"; iconSize: 26; text: "Rank"; textSize: Theme.fontBody }
        }
        Paragraph { objectName: "m_desc"; x: 20; width: parent.width - 40; color: Theme.text; size: 20 }
        Row {
            width: parent.width
            spacing: Theme.gap

            Figure {
                width: parent.width - bonus.width - parent.spacing
                caption: "Mutagen to collect"

                NumberLine { objectName: "m_dark_energy_result2"; x: 12; y: 32; width: parent.width - 24; size: Theme.fontHuge; color: Theme.textMutagen }
            }
            Figure {
                id: bonus

                width: 170
                caption: "Energy per drop"

                Label { objectName: "m_percentage"; x: 12; y: 32; width: parent.width - 24; height: 55; size: Theme.fontHuge; color: Theme.textEnergy }
            }
        }
        Item {
            width: parent.width
            height: 46

            Paragraph { id: later; objectName: "m_try_later"; height: parent.height; color: Theme.textGold; text: "Nothing to collect yet.\nEarn more energy and come back later!" }
            Paragraph { height: parent.height; size: Theme.fontSmall; visible: !later.visible; text: "Energy, disasters, villains and upgrades start over.\nMutagen, coins and serum stay with you." }
        }
        Item {
            width: parent.width
            height: 72

            Button { objectName: "m_reset_button"; anchors.horizontalCenter: parent.horizontalCenter; width: 340; height: parent.height; color: Theme.green; icon: "hourglass"; iconSize: 40; text: "Travel in time"; textSize: Theme.fontTitle }
        }
    }
}
