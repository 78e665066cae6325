import QtQuick
import Mollarks

// The controls of the reality-crystal creator: a card of two offers for each currency that it takes.
Column {
    property string component: "super_serum_tab"

    width: parent.width
    spacing: 14

    Hero { source: "art/pictures/serum_lab"; size: 150 }
    Paragraph { text: "Brew Super Serum for the strongest upgrades." }
    Row {
        width: parent.width
        spacing: Theme.gap

        SerumOffers { currency: "crypto_coins"; moreName: "m_get_more_power_crystals_button"; smallName: "m_buy_1rc_using_pc_button"; largeName: "m_buy_10rc_using_pc_button" }
        SerumOffers { currency: "coins"; moreName: "m_get_more_mind_crystals_button"; smallName: "m_buy_1rc_using_mc_button"; largeName: "m_buy_10rc_using_mc_button" }
    }
}
