import QtQuick
import Mollarks

// A button that can repeat while it is held. Its component sets `sunk` and `faceColor`.
Button {
    property string component: "game_button"
    property bool m_allow_hold_click: false
    property color m_disabled_color: Theme.muted

    sunk: false
    faceColor: "transparent"
}
