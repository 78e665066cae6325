import QtQuick
import Mollarks

Popup {
    component: "enter_account_popup"
    title: "Sign in"
    picture: "art/pictures/cloud_save"
    pictureSize: 110
    spacing: 12

    Paragraph { text: "Keep your progress safe in the cloud and play on any device."; color: Theme.text }
    Credentials { passwordCaption: "Password" }
    Button { objectName: "m_sign_in_button"; width: parent.width; text: "Sign in"; color: Theme.green }
    ButtonRow {
        Button { objectName: "m_forgot_password_button"; width: parent.buttonWidth; height: 50; text: "Forgot password"; textSize: Theme.fontBody }
        Button { objectName: "m_sign_up_button"; width: parent.buttonWidth; height: 50; text: "Create account"; textSize: Theme.fontBody }
    }
}
