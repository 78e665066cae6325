import QtQuick
import Mollarks

Popup {
    component: "user_name"
    motion: "clip"
    title: "Your name"
    picture: "art/pictures/account"
    closable: false

    Paragraph { text: "What should the mollarks call you?" }
    TextField { objectName: "m_input"; placeholder: "Up to 15 letters" }
    Button { objectName: "m_ok_button"; width: parent.width; text: "OK"; color: Theme.green }
}
