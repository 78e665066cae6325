import QtQuick
import QtQuick.Layouts
import Mollarks

// The six buttons of the sliding windows.
Rectangle {
    height: Theme.bottomBarHeight
    color: Theme.sheet

    Blocker {}
    Rectangle { width: parent.width; height: 2; color: Theme.rim }
    RowLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Theme.columnWidth)
        height: parent.height
        spacing: 0

        BottomButton { objectName: "m_statistics_button"; icon: "trophy"; text: "Progress" }
        BottomButton { objectName: "m_boosts_button"; icon: "rocket"; text: "Boosters"; changes: "boosters" }
        BottomButton { objectName: "m_upgrades_button"; icon: "arrow_up"; text: "Upgrades"; changes: "upgrades_energy,upgrades_dark_energy,upgrades_crystals" }
        BottomButton { objectName: "m_villains_button"; icon: "villain"; text: "Villains"; changes: "villains_energy,villains_dark_energy" }
        BottomButton { objectName: "m_multivers_button"; icon: "planet"; text: "Worlds"; changes: "universes" }
        BottomButton { objectName: "m_time_travel_button"; icon: "hourglass"; text: "Mutagen"; changes: "time_travel" }
    }
}
