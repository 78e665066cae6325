import Mollarks

AllowanceBoostPopup {
    component: "profit_boost_controller_old"
    title: "Profit Boost"
    titleColor: Theme.green
    picture: "art/pictures/profit_boost"
    otherPayment: PriceButton { objectName: "m_use_crystals_button"; textName: "m_crystals_value"; width: 140 }
}
