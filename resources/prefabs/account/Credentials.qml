import QtQuick
import Mollarks

// The fields of an account form, each with its error line.
Column {
    property string component: "credentials_input_controller"
    property alias passwordCaption: caption.text

    objectName: "m_credentials_input_controller"
    width: parent.width
    spacing: 6

    Label { x: 4; text: "Email"; size: Theme.fontSmall; color: Theme.textSoft }
    TextField { objectName: "m_email_input_field"; placeholder: "you@example.com" }
    ErrorLine { objectName: "m_email_error_holder"; textName: "m_email_error_text" }
    Label { id: caption; x: 4; topPadding: 4; size: Theme.fontSmall; color: Theme.textSoft }
    TextField { objectName: "m_password_input_field"; password: true }
    ErrorLine { objectName: "m_password_error_holder"; textName: "m_password_error_text" }
    ErrorLine { objectName: "m_other_errors_holder"; textName: "m_other_errors_text" }
}
