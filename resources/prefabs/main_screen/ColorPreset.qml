import QtQuick
import Mollarks

// The colours of a disaster's row.
Item {
    property color m_background_panel: Theme.panel
    property color m_progress_back: Qt.darker(m_background_panel, 2.1)
    property color m_progress_fill: Theme.cyan
    property color m_level_progress_back: m_progress_back
    property color m_level_progress_fill: Theme.green
    property color m_level_up_button: Theme.amber
    property color m_bottom_panel_buttons: m_background_panel

    visible: false
}
