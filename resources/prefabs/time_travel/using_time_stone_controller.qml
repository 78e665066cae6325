import QtQuick
import Mollarks

Popup {
    component: "using_time_stone_controller"
    title: "Ready to travel?"
    titleColor: Theme.green
    picture: "art/pictures/time_machine"

    component Way: Well {
        property alias title: heading.text
        property alias text: explanation.text

        width: parent.width
        height: 94

        Label { id: heading; x: 16; y: 12; width: 230; size: Theme.fontLarge; horizontalAlignment: Text.AlignLeft }
        Paragraph { id: explanation; x: 16; y: 42; width: 230; size: Theme.fontSmall; horizontalAlignment: Text.AlignLeft }
    }
    component WayButton: Button {
        x: parent.width - width - 14
        y: 16
        width: 150
    }

    NumberLine { objectName: "m_dark_energy_result2"; size: Theme.fontHuge; color: Theme.textMutagen }
    Way {
        title: "Start over"
        text: "Collect the Mutagen and begin a new run."

        WayButton { objectName: "m_use_button"; text: "Travel"; color: Theme.green }
    }
    Way {
        title: "Keep progress"
        text: "Collect the Mutagen and keep all that you have."

        WayButton {
            property bool affordable: false

            objectName: "m_use_crystals_button"
            textName: "m_crystals_to_use"
            color: affordable ? Theme.amber : Theme.muted
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        Label { height: 46; text: "You have"; color: Theme.textSoft }
        Label { objectName: "m_your_crystals"; height: 46; size: Theme.fontLarge; color: Theme.textGold }
        RoundButton { objectName: "m_shop_button"; color: Theme.green; icon: "plus"; iconSize: 22 }
    }
}
