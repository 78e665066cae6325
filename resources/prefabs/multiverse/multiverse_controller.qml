import QtQuick
import Mollarks
import "../converters"

Sheet {
    component: "multiverse_controller"
    title: "Multiverse"
    subtitle: "New worlds and rare currencies"
    picture: "art/pictures/portal"

    TabBar {
        Tab { objectName: "m_worlds_tab_button"; page: "m_worlds_tab"; text: "Worlds"; icon: "planet" }
        Tab { objectName: "m_crypto_coins_tab_button"; page: "m_crypto_coins_tab"; text: "Energy Coins"; icon: "power_crystal" }
        Tab { objectName: "m_super_serum_tab_button"; page: "m_super_serum_tab"; text: "Super Serum"; icon: "reality_crystal" }
    }
    Item {
        anchors.fill: parent
        anchors.topMargin: 58

        ScrollList {
            property string component: "worlds_tab"

            objectName: "m_worlds_tab"
            anchors.fill: parent

            Template { objectName: "m_item_template"; source: "prefabs/multiverse/worlds_item_controller" }
        }
        Concentrator { objectName: "m_crypto_coins_tab"; anchors.verticalCenter: parent.verticalCenter; visible: false }
        SerumLab { objectName: "m_super_serum_tab"; anchors.verticalCenter: parent.verticalCenter; visible: false }
    }
}
