import QtQuick
import Mollarks

Popup {
    component: "forgot_password_popup"
    title: "Forgot password"
    picture: "art/pictures/password"
    pictureSize: 140

    Paragraph { text: "It happens to the best of villains. We will mail you a link to set a new one."; color: Theme.text }
    Column {
        property string component: "credentials_input_controller"

        objectName: "m_credentials_input_controller"
        width: parent.width
        spacing: 6

        Label { x: 4; text: "Email"; size: Theme.fontSmall; color: Theme.textSoft }
        TextField { objectName: "m_email_input_field"; placeholder: "you@example.com" }
        ErrorLine { objectName: "m_email_error_holder"; textName: "m_email_error_text" }
        ErrorLine { objectName: "m_other_errors_holder"; textName: "m_other_errors_text" }
    }
    Button { objectName: "m_reset_password_button"; width: parent.width; text: "Send the link"; color: Theme.green }
}
