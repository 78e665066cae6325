import Mollarks

Button {
    implicitWidth: 48
    implicitHeight: 50
    radius: 24
    iconSize: 28
}
