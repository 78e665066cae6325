import Mollarks

AllowanceBoostPopup {
    component: "profit_boost_controller_old"
    title: "Profit Boost"
    titleColor: Theme.green
    picture: "art/pictures/profit_boost"
    otherPayment: Button {
        // Set by code: the purse holds the price. A tap on a price beyond it leads to more coins.
        property bool affordable: true

        objectName: "m_use_crystals_button"
        textName: "m_crystals_value"
        width: 140
        color: affordable ? Theme.amber : Theme.muted
    }
}
