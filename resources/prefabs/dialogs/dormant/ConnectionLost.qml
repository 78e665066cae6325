import QtQuick
import Mollarks

Popup {
    motion: "clip"
    title: "Connection lost"
    titleColor: Theme.red
    picture: "art/pictures/no_internet"
    closable: false

    Paragraph { text: "Check your network, then try again."; color: Theme.text }
    Button { objectName: "m_retry_button"; textName: "m_retry_label"; width: parent.width; color: Theme.sheet }
}
