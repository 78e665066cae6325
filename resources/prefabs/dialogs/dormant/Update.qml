import QtQuick
import Mollarks

Popup {
    motion: "clip"
    title: "New version"
    picture: "art/pictures/update"

    Paragraph { text: "The mollarks have learned new tricks. Update the game to see them."; color: Theme.text }
    Button { objectName: "m_update_button"; width: parent.width; text: "Update"; color: Theme.green }
}
