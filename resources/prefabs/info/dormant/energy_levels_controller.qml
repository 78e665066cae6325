import QtQuick
import Mollarks

Sheet {
    component: "energy_levels_controller"
    title: "Energy levels"
    subtitle: "Milestones and what they pay"
    picture: "art/pictures/rank"

    component Page: ScrollList {
        anchors.fill: parent
        anchors.topMargin: 52
        padding: 6
    }

    TabBar {
        Tab { objectName: "m_levels_tab"; page: "m_levels_page"; text: "Levels"; icon: "flag" }
        Tab { objectName: "m_rewards_tab"; page: "m_rewards_page"; text: "Rewards"; icon: "gift" }
    }
    Page {
        objectName: "m_levels_page"

        Template { objectName: "m_item_template"; source: "prefabs/info/dormant/energy_level_item_controller" }
    }
    Page {
        objectName: "m_rewards_page"

        Template { objectName: "m_reward_item_template"; source: "prefabs/info/dormant/energy_level_reward_item_controller" }
    }
}
