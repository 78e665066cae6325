import QtQuick
import Mollarks

Popup {
    component: "milestones_list_controller"
    titleName: "m_title"
    spacing: Theme.gap

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        Icon { name: "flag"; size: 28 }
        Label { height: 28; text: "Reached"; color: Theme.textSoft }
        Label { objectName: "m_unlocked"; height: 28; size: Theme.fontLarge; color: Theme.textGold }
    }
    ScrollList {
        width: parent.width
        height: 490
        spacing: 0

        Template {
            objectName: "m_milestones_list_group_template"

            Row {
                property string component: "milestones_list_group"

                Template { objectName: "m_item"; source: "prefabs/achievements/milestones_list_item" }
            }
        }
    }
    Well {
        width: parent.width
        height: 92

        Paragraph { objectName: "m_message"; anchors.fill: parent; anchors.margins: 10; color: Theme.text; fontSizeMode: Text.Fit }
    }
}
