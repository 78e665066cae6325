import QtQuick
import Mollarks

Popup {
    component: "accept_privacy_and_terms_controller"
    motion: "clip"
    title: "Welcome!"
    picture: "art/pictures/privacy"
    closable: false

    Paragraph { text: "Before the mollarks start running,\nplease read and accept our\nPrivacy Policy and Terms of Use."; color: Theme.text }
    Button { objectName: "m_link_button"; anchors.horizontalCenter: parent.horizontalCenter; width: 300; height: 50; text: "Read the policy"; textSize: Theme.fontBody; icon: "link" }
    Button { objectName: "m_accept_button"; width: parent.width; height: 70; text: "Accept and play"; color: Theme.green }
}
