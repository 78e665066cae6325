import QtQuick
import Mollarks

// The goal that all disasters work on together.
Card {
    property string component: "group_milestone"

    width: parent.width
    height: marks.y + marks.height + 12
    outlineColor: Theme.textGold

    Icon { x: 14; y: 18; name: "trophy"; size: 64 }
    Well {
        x: 90
        y: 10
        width: parent.width - x - 96
        height: 80
        radius: 14

        Paragraph { objectName: "m_goal_desc"; anchors.fill: parent; anchors.margins: 8; size: 16; color: Theme.text; fontSizeMode: Text.Fit; horizontalAlignment: Text.AlignLeft }
    }
    ListButton { countName: "m_unlocked" }
    Row {
        id: marks

        anchors.horizontalCenter: parent.horizontalCenter
        y: 98
        height: 46
        spacing: 3

        Template {
            objectName: "m_disaster_template"

            Item {
                property string component: "group_milestone_item"

                width: 46
                height: 46

                Well { anchors.fill: parent; radius: 23 }
                Picture { objectName: "m_disaster_icon"; anchors.fill: parent }
                Well { objectName: "m_not_reached"; anchors.fill: parent; radius: 23; color: Theme.glass }
                Card {
                    objectName: "m_reached"
                    x: 27
                    y: 28
                    width: 21
                    height: 21
                    color: Theme.green

                    Icon { anchors.centerIn: parent; name: "check"; size: 12 }
                }
            }
        }
    }
}
