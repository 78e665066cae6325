import QtQuick
import Mollarks

// The explanation of a kind of crystal.
Popup {
    property alias text: explanation.text
    property alias icon: create.icon

    motion: "clip"
    rays: true

    Paragraph { id: explanation; color: Theme.text }
    ButtonRow {
        Button { objectName: "m_upgrades_button"; width: parent.buttonWidth; text: "Spend"; icon: "arrow_up" }
        Button { id: create; objectName: "m_create_button"; width: parent.buttonWidth; text: "Create"; color: Theme.amber }
    }
}
