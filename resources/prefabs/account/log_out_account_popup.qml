import QtQuick
import Mollarks

Popup {
    component: "log_out_account_popup"
    title: "Log out?"
    picture: "art/pictures/log_out"

    Paragraph { text: "Your progress is saved to the cloud first. This device then starts a new game; sign in again to get your progress back."; color: Theme.text }
    Button { objectName: "m_log_out_button"; width: parent.width; text: "Save and log out"; color: Theme.green }
}
