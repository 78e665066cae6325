import QtQuick
import Mollarks

Notice {
    component: "account_deleted_restart_app_popup"
    title: "Account deleted"
    picture: "art/pictures/restart"
    text: "Your account is gone. The game closes now. Open it again to play on."
    buttonText: "Close the game"
}
