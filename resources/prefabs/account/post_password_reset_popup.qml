import QtQuick
import Mollarks

Notice {
    component: "post_password_reset_popup"
    title: "Check your mail"
    picture: "art/pictures/mail_sent"
    text: "The link is on its way. It works once, for an hour. Set a new password there, then sign in here."
}
