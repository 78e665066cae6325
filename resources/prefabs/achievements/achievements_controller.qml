import QtQuick
import Mollarks

Sheet {
    component: "achievements_controller"
    title: "Progress"
    subtitle: "Every milestone makes a disaster stronger"
    picture: "art/pictures/rank"

    TabBar {
        id: tabs

        Tab { objectName: "m_tab_button_levels"; page: "m_milestones"; icon: "flag"; text: "Milestones" }
        Tab { objectName: "m_tab_button_statistics"; page: "m_statistics"; icon: "chart"; text: "Statistics" }
    }
    Item {
        anchors.fill: parent
        anchors.topMargin: tabs.height + Theme.gap

        Item {
            property string component: "milestones_tab"

            objectName: "m_milestones"
            anchors.fill: parent

            Label { id: caption; x: 6; height: 28; text: "Milestones reached"; size: Theme.fontSmall; color: Theme.textSoft }
            Bar {
                fillName: "m_total_progress"
                x: caption.width + 18
                width: parent.width - x
                height: 28

                Label { objectName: "m_current_progress"; anchors.fill: parent; size: Theme.fontSmall }
            }
            ScrollList {
                anchors.fill: parent
                anchors.topMargin: 32
                padding: 6

                GroupMilestone { objectName: "m_group_milestone" }
                Column {
                    objectName: "m_all_reached"
                    width: parent.width
                    topPadding: 80
                    spacing: 40

                    Hero { source: "art/pictures/all_done"; size: 200; rays: true }
                    Paragraph { text: "Every milestone of this world is yours!"; size: Theme.fontLarge; color: Theme.text }
                }
                Template { objectName: "m_item_template"; source: "prefabs/achievements/disaster_milestone_item" }
            }
        }
        Item {
            property string component: "statistics_tab"

            objectName: "m_statistics"
            anchors.fill: parent
            visible: false

            ScrollList {
                anchors.fill: parent

                Template { objectName: "m_statistics_item_template"; source: "prefabs/achievements/statistics_item" }
            }
        }
    }
}
