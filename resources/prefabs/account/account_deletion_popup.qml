import QtQuick
import Mollarks

Popup {
    component: "account_deletion_popup"
    title: "Delete account?"
    titleColor: Theme.red
    picture: "art/pictures/delete_account"

    Paragraph { text: "Your account and its cloud save will be deleted for good. The game on this device stays."; color: Theme.text }
    Button { objectName: "m_delete_account_button"; width: parent.width; text: "Delete for good"; color: Theme.red }
}
