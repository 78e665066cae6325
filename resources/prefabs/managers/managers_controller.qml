import QtQuick
import Mollarks
import "../upgrades"

Sheet {
    id: sheet

    // The purse lies under the lists, in the currency of the tab.
    readonly property bool mutagen: mutagenPage.visible
    readonly property color purseColor: mutagen ? Theme.textMutagen : Theme.textEnergy

    component: "managers_controller"
    title: "Villains"
    subtitle: "They do the dirty work while you are away"
    picture: "art/pictures/villains"

    TabBar {
        Tab { objectName: "m_tab_button_energy_villains"; page: "m_energy_page"; text: "Energy"; icon: "energy"; changes: "villains_energy" }
        Tab { objectName: "m_tab_button_dark_energy_villains"; page: "m_dark_energy_page"; text: "Mutagen"; icon: "mutagen"; changes: "villains_dark_energy" }
    }

    OfferPage {
        objectName: "m_energy_page"
        anchors.bottomMargin: purse.height
        emptyTitle: "The gang is all here!"
        emptyText: "You have hired everyone who works for energy."

        Template { objectName: "m_upgrade_item_controller"; OfferRow { action: "Hire" } }
    }
    OfferPage {
        id: mutagenPage

        objectName: "m_dark_energy_page"
        anchors.bottomMargin: purse.height
        emptyTitle: "Nobody left to bribe!"
        emptyText: "You have hired everyone who works for Mutagen."

        Template { objectName: "m_upgrade_dark_energy_item_controller"; OfferRow { action: "Hire"; priceColor: Theme.textMutagen } }
    }

    Item {
        id: purse

        anchors.bottom: parent.bottom
        width: parent.width
        height: 38

        Rectangle { x: 2 - Theme.margin; width: parent.width - 2 * x; height: parent.height; color: Theme.well }
        Label { width: 94; height: parent.height; text: "You have"; size: Theme.fontSmall; color: Theme.textSoft; horizontalAlignment: Text.AlignRight }
        Item {
            objectName: "m_new_format_holder"
            x: 104
            y: 6
            width: parent.width - x

            LiveNumber { m_type: "energy"; size: 20; color: sheet.purseColor; visible: !sheet.mutagen }
            LiveNumber { m_type: "mutagen"; size: 20; color: sheet.purseColor; visible: sheet.mutagen }
        }
        Item {
            objectName: "m_old_format_holder"
            x: 104
            y: 7

            LivePowerNumber { m_type: "energy"; size: 20; color: sheet.purseColor; visible: !sheet.mutagen }
            LivePowerNumber { m_type: "dark_energy"; size: 20; color: sheet.purseColor; visible: sheet.mutagen }
        }
    }
}
