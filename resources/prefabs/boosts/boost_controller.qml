import Mollarks

AllowanceBoostPopup {
    component: "boost_controller"
    title: "Speed Boost"
    titleColor: Theme.cyan
    picture: "art/pictures/speed_boost"
    timerName: "m_time_holder"
}
