import QtQuick
import Mollarks

Popup {
    component: "create_account_popup"
    title: "Create account"
    picture: "art/pictures/account"
    pictureSize: 130

    Paragraph { text: "Your progress so far comes with you."; color: Theme.text }
    Credentials { passwordCaption: "Password (at least 8 characters)" }
    Button { objectName: "m_sign_up_button"; width: parent.width; text: "Create account"; color: Theme.green }
}
