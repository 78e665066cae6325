import QtQuick
import Mollarks

Popup {
    component: "profit_boost_controller"
    motion: "clip"
    title: "Profit Boost"
    titleColor: Theme.green
    picture: "art/pictures/profit_boost"
    pictureSize: 180

    Paragraph { text: "Double profit while the bar lasts!"; size: Theme.fontLarge; color: Theme.text }
    Bar {
        width: parent.width
        height: 44
        fillName: "m_progress_next"
        fillColor: Theme.muted

        Plate { objectName: "m_progress_current"; anchors.fill: parent; anchors.margins: 2; color: Theme.green; radius: height / 2; shade: 0.2; gloss: true; fill: 0 }
        Label { objectName: "m_timer"; anchors.fill: parent; size: Theme.fontLarge }
    }
    Paragraph { text: "Every ad fills it a little more." }
    AdButton { objectName: "m_show_ad_button"; textName: "m_button_text"; anchors.horizontalCenter: parent.horizontalCenter; width: 300 }
}
