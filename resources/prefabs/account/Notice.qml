import QtQuick
import Mollarks

// A message with one button.
Popup {
    default property alias details: body.data
    property alias text: message.text
    property alias buttonText: ok.text

    closable: false

    Column {
        id: body

        width: parent.width
        spacing: 14

        Paragraph { id: message; color: Theme.text }
    }
    Button { id: ok; objectName: "m_ok_button"; width: parent.width; text: "OK"; color: Theme.green }
}
