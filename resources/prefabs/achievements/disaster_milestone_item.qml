import QtQuick
import Mollarks

Card {
    property string component: "disaster_milestone_item"

    width: parent.width
    height: 100
    color: Theme.panel

    Picture { objectName: "m_disaster_icon"; x: 7; y: 11; width: 78; height: 78 }
    Well {
        x: 90
        y: 10
        width: parent.width - x - 96
        height: 52
        radius: 14

        Paragraph { objectName: "m_description"; x: 8; width: parent.width - 16; height: parent.height; size: 16; color: Theme.text; fontSizeMode: Text.Fit; horizontalAlignment: Text.AlignLeft }
    }
    Bar {
        fillName: "m_progress_image"
        x: 90
        y: 66
        width: parent.width - x - 96

        Label { objectName: "m_level"; anchors.fill: parent; size: 14 }
    }
    ListButton { countName: "m_current_unlocks" }
}
