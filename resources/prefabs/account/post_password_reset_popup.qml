import QtQuick
import Mollarks

Notice {
    component: "post_password_reset_popup"
    title: "Check your mail"
    picture: "art/pictures/mail_sent"
    text: "The link is on its way. It works once, for an hour. Set a new password there, then sign in here."

    Well {
        objectName: "m_mail_folder_holder"
        width: parent.width
        height: note.height + 24

        Column {
            id: note

            x: 14
            y: 12
            width: parent.width - 28
            spacing: 6

            Paragraph { text: "Your account lives on this computer, so the mail does too. Keep the game open and find it in:"; size: Theme.fontSmall }
            Paragraph { objectName: "m_mail_folder_text"; size: Theme.fontSmall; color: Theme.textGold }
        }
    }
}
