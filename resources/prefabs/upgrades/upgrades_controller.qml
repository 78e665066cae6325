import QtQuick
import Mollarks

Sheet {
    component: "upgrades_controller"
    title: "Upgrades"
    subtitle: "Make every disaster hit harder"
    picture: "art/pictures/upgrades"

    TabBar {
        Tab { objectName: "m_tab_button_energy"; page: "m_energy_page"; text: "Energy"; icon: "energy"; changes: "upgrades_energy" }
        Tab { objectName: "m_tab_button_dark_energy"; page: "m_dark_energy_page"; text: "Mutagen"; icon: "mutagen"; changes: "upgrades_dark_energy" }
        Tab { objectName: "m_tab_button_crystals"; page: "m_crystals_page"; text: "Serum"; icon: "reality_crystal"; changes: "upgrades_crystals" }
    }

    OfferPage {
        objectName: "m_energy_page"
        emptyTitle: "Sold out!"
        emptyText: "You own every upgrade that energy can buy."

        BuyAllRow { objectName: "m_energy_fast_activate"; text: "Buys every upgrade you can afford" }
        Template { objectName: "m_upgrade_item_template"; OfferRow { action: "Buy" } }
    }
    OfferPage {
        objectName: "m_dark_energy_page"
        emptyTitle: "Fully mutated!"
        emptyText: "You own every upgrade that Mutagen can buy."

        BuyAllRow { objectName: "m_dark_energy_fast_activate"; text: "Buys every upgrade that costs up to 2% of your Mutagen" }
        Template { objectName: "m_dark_upgrade_item_template"; OfferRow { action: "Buy"; priceColor: Theme.textMutagen } }
    }
    ScrollList {
        objectName: "m_crystals_page"
        anchors.fill: parent
        anchors.topMargin: 54
        padding: 4
        spacing: 6
        visible: false

        CrystalInfo {
            objectName: "m_info_reality_crystals"
            buttonName: "m_get_more_reality_crystals_button"
            picture: "art/pictures/serum_lab"
            text: "Super Serum lasts for ever, even through time travel. Dose every mollark to unlock a far bigger boost."
        }
        CrystalInfo {
            objectName: "m_info_power_crystals"
            buttonName: "m_get_more_power_crystals_button"
            picture: "art/pictures/concentrator"
            text: "Every mollark has had its Serum. Energy Coins now power up the whole flock, for ever."
        }
        PowerRow { objectName: "m_power_crystals_upgrade_item"; visible: false }
        Template {
            objectName: "m_reality_crystals_upgrade_item_template"

            Card {
                property string component: "reality_crystals_upgrade_item_controller"

                width: parent.width
                height: 102

                Portrait {}
                Paragraph { objectName: "m_locked_description"; x: 104; width: use.x - x - 8; height: parent.height; size: 17; color: Theme.text; horizontalAlignment: Text.AlignLeft }
                CrystalButton { id: use; objectName: "m_use_rc_button"; textName: "m_rc_price"; y: 17 }
            }
        }
    }
}
