import Mollarks

BoostForCrystalsPopup {
    component: "profit_boost_for_crystals_controller"
    title: "Profit Boost"
    titleColor: Theme.green
    picture: "art/pictures/profit_boost"
}
