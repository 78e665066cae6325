import QtQuick
import Mollarks

Notice {
    component: "account_was_deleted_popup"
    title: "Account deleted"
    picture: "art/pictures/device_save"
    text: "Your account and its cloud save are gone. The game on this device stays, and you can play on."
}
