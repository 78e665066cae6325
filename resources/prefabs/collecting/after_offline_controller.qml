import QtQuick
import Mollarks

Popup {
    component: "after_offline_controller"
    title: "Welcome back!"
    picture: "art/pictures/offline"
    pictureSize: 180
    rays: true

    Label { objectName: "m_time_offline"; width: parent.width; size: Theme.fontLarge }
    Well {
        width: parent.width
        height: 100

        Label { y: 12; width: parent.width; text: "Meanwhile your flock made"; size: Theme.fontSmall; color: Theme.textSoft }
        NumberLine { objectName: "m_energy2"; x: 14; y: 35; width: parent.width - 28; size: Theme.fontHuge; color: Theme.textEnergy }
    }
    AdButton {
        id: watch

        objectName: "m_watch_button"
        width: parent.width
        height: 72
        icon: interactable ? "ad" : ""
        iconSize: 42
        text: interactable ? "Double it" : ""
        textSize: Theme.fontTitle

        Label { objectName: "m_watch_text"; anchors.fill: parent; size: Theme.fontLarge; color: watch.textColor }
    }
    Label { objectName: "m_available_ads"; width: parent.width; height: 10; size: Theme.fontSmall; color: Theme.textSoft }
    PriceButton {
        id: triple

        objectName: "m_use_crystals_button"
        width: parent.width

        Row {
            anchors.centerIn: parent
            spacing: 14

            Label { height: 40; text: "Triple it"; size: Theme.fontLarge; color: triple.textColor }
            Label { objectName: "m_crystals_text"; height: 40; size: Theme.fontTitle; color: triple.textColor }
        }
    }
    Button { objectName: "m_continue_button"; width: parent.width; text: "Continue"; color: Theme.green }
}
