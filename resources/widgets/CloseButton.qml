import Mollarks

RoundButton {
    objectName: "m_close_button"
    color: Theme.red
    icon: "close"
    iconSize: 22
}
