import QtQuick
import Mollarks

// One of the player's balances, which keeps itself up to date.
NumberLine {
    property string m_type
    property bool m_add_icon: true

    component: "number_line_ui_controller big_number_ui_updater_controller"
    horizontalAlignment: Text.AlignLeft
}
