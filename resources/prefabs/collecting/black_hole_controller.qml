import QtQuick
import Mollarks

Popup {
    // An amount above the button that takes it.
    component Payout: Well {
        default property alias content: column.data

        width: parent.width
        height: column.height + 24

        Column { id: column; x: 12; y: 12; width: parent.width - 24; spacing: 8 }
    }

    component: "black_hole_controller"
    motion: "clip"
    title: "Black hole"
    picture: "art/pictures/black_hole"
    pictureSize: 190

    Paragraph { text: "It gathers extra energy from everything that your flock earns." }
    Payout {
        NumberLine { objectName: "m_energy_ad_2"; size: Theme.fontHuge; color: Theme.textEnergy }
        AdButton { objectName: "m_show_ad_button"; width: parent.width; height: 72; iconSize: 42; textName: "m_ad_button_text"; textSize: Theme.fontTitle }
    }
    Payout {
        NumberLine { objectName: "m_energy_x1_2"; size: Theme.fontTitle; color: Theme.textEnergy }
        Button { objectName: "m_get_x1_button"; width: parent.width; text: "Get x1"; color: Theme.green }
    }
}
