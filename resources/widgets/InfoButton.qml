import Mollarks

// Opens an explanation. m_window_message: 0 villains, 1 upgrades, 2 dark energy, 3 equivalents.
RoundButton {
    property string component: "info_button_controller"
    property int m_window_message

    color: Theme.cyan
    icon: "info"
    iconSize: 24
}
