import Mollarks

BoostForCrystalsPopup {
    component: "speed_boost_for_crystals_controller"
    title: "Speed Boost"
    titleColor: Theme.cyan
    picture: "art/pictures/speed_boost"
}
