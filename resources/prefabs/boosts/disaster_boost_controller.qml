import QtQuick
import Mollarks

Popup {
    component: "disaster_boost_controller"
    motion: "clip"
    title: "Disaster Boost"
    titleColor: Theme.pink

    Hero {
        source: "art/pictures/disaster_boost"
        size: 180
        rays: running.visible

        Pill { textName: "m_multiplier"; x: parent.width / 2 + 48; y: 124; textSize: Theme.fontHuge; color: Theme.pink; rotation: -8 }
    }
    Paragraph { objectName: "m_desc"; size: Theme.fontLarge; color: Theme.text }
    Bar {
        id: running

        objectName: "m_progress_bar_object"
        width: parent.width
        height: 44
        fillName: "m_progress_current"

        Label { objectName: "m_timer"; anchors.fill: parent; size: Theme.fontLarge }
    }
    ButtonRow {
        objectName: "m_show_ad_object"

        AdButton { objectName: "m_show_ad_button"; text: "Watch" }
    }
}
