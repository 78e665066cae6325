import QtQuick
import Mollarks
import "../upgrades"

Sheet {
    id: sheet

    // The purse stands under the title, in the currency of the tab.
    readonly property bool mutagen: mutagenPage.visible
    readonly property color purseColor: mutagen ? Theme.textMutagen : Theme.textEnergy

    component: "managers_controller"
    title: "Villains"
    picture: "art/pictures/villains"

    TabBar {
        Tab { objectName: "m_tab_button_energy_villains"; page: "m_energy_page"; text: "Energy"; icon: "energy"; changes: "villains_energy" }
        Tab { objectName: "m_tab_button_dark_energy_villains"; page: "m_dark_energy_page"; text: "Mutagen"; icon: "mutagen"; changes: "villains_dark_energy" }
    }

    OfferPage {
        objectName: "m_energy_page"
        emptyTitle: "The gang is all here!"
        emptyText: "You have hired everyone who works for energy."

        Template { objectName: "m_upgrade_item_controller"; OfferRow { action: "Hire" } }
    }
    OfferPage {
        id: mutagenPage

        objectName: "m_dark_energy_page"
        emptyTitle: "Nobody left to bribe!"
        emptyText: "You have hired everyone who works for Mutagen."

        Template { objectName: "m_upgrade_dark_energy_item_controller"; OfferRow { action: "Hire"; priceColor: Theme.textMutagen } }
    }

    Item {
        x: 92
        y: -48
        width: parent.width - x - 60
        height: 38

        Label { height: parent.height; text: "You have"; size: Theme.fontSmall; color: Theme.textSoft }
        Item {
            objectName: "m_new_format_holder"
            x: 76
            y: 6
            width: parent.width - x

            LiveNumber { m_type: "energy"; size: 20; color: sheet.purseColor; visible: !sheet.mutagen }
            LiveNumber { m_type: "mutagen"; size: 20; color: sheet.purseColor; visible: sheet.mutagen }
        }
        Item {
            objectName: "m_old_format_holder"
            x: 76
            y: 7

            LivePowerNumber { m_type: "energy"; size: 20; color: sheet.purseColor; visible: !sheet.mutagen }
            LivePowerNumber { m_type: "dark_energy"; size: 20; color: sheet.purseColor; visible: sheet.mutagen }
        }
    }
}
