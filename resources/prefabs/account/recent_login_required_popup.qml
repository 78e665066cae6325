import QtQuick
import Mollarks

Notice {
    component: "recent_login_required_popup"
    title: "Not deleted yet"
    picture: "art/pictures/password"
    text: "Your account was not deleted: that takes a connection and a recent sign-in. Sign in again, then delete it within five minutes."
    buttonText: "Sign in"
}
