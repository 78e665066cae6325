import QtQuick
import Mollarks

Item {
    id: screen

    // The room left for the horizon, which lies lower on a taller screen.
    readonly property int skyline: 12 + (height - 960) / 6

    anchors.fill: parent

    ColorPreset { objectName: "m_world_color_presets" }
    ColorPreset { objectName: "m_world_color_presets"; m_background_panel: Theme.reefPanel }
    ColorPreset { objectName: "m_world_color_presets"; m_background_panel: Theme.dunesPanel }
    ColorPreset { objectName: "m_reality_crystal_upgrade"; m_background_panel: Theme.serumPanel; m_progress_fill: Theme.pink }
    ColorPreset { objectName: "m_power_crystal_upgrade"; m_background_panel: Theme.powerPanel; m_progress_fill: Theme.violet }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(screen.width, Theme.columnWidth)
        height: screen.height - Theme.bottomBarHeight

        Header { id: header; width: parent.width }
        BoostStrip { id: strip; x: Theme.margin; y: header.height + screen.skyline; width: parent.width - 2 * x }
        ScrollList {
            objectName: "m_rows"
            anchors.fill: parent
            anchors.topMargin: strip.y + strip.height + 4
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            padding: 5
            spacing: 6

            Template { objectName: "m_disaster_item_template"; source: "prefabs/main_screen/disaster_item_controller" }
        }
    }
}
