import QtQuick
import Mollarks

Popup {
    component: "account_popup"
    title: "Your account"
    picture: "art/pictures/account"
    pictureSize: 130

    Well {
        width: parent.width
        height: 78

        Label { objectName: "m_email_text"; x: 16; y: 12; width: parent.width - 32; height: 30; size: Theme.fontLarge; elide: Text.ElideMiddle }
        Label { objectName: "m_id_text"; x: 16; y: 46; width: parent.width - 32; size: Theme.fontTiny; color: Theme.textSoft; elide: Text.ElideMiddle }
    }
    Card {
        width: parent.width
        height: 158

        Icon { x: 16; y: 14; name: "cloud"; size: 52 }
        Item {
            x: 82
            y: 12
            width: parent.width - 98
            height: 56

            Label { y: 2; text: "Cloud save is on"; size: Theme.fontLarge; color: Theme.textMutagen; visible: synced.visible }
            Label { id: synced; objectName: "m_synced_time_text"; y: 32; size: Theme.fontSmall; color: Theme.textSoft }
            Item {
                objectName: "m_cloud_save_is_disabled_holder"
                anchors.fill: parent

                Label { y: 2; text: "Cloud save is off"; size: Theme.fontLarge; color: Theme.textError }
                Label { y: 32; text: "Your progress is on this device only."; size: Theme.fontSmall; color: Theme.textSoft }
            }
        }
        Item {
            x: 16
            y: 80
            width: parent.width - 32
            height: Theme.buttonHeight

            Button { objectName: "m_save_button"; anchors.fill: parent; text: "Save now"; color: Theme.green }
            Button { objectName: "m_load_button"; anchors.fill: parent; text: "Load"; visible: false }
            Item {
                objectName: "m_enable_cloud_saving_holder"
                anchors.fill: parent

                Button { objectName: "m_enable_cloud_saving_button"; anchors.fill: parent; text: "Switch it on"; color: Theme.green }
            }
        }
    }
    ButtonRow {
        Button { objectName: "m_log_out_button"; width: parent.buttonWidth; height: 52; text: "Log out"; textSize: Theme.fontBody }
        Button { objectName: "m_delete_button"; width: parent.buttonWidth; height: 52; text: "Delete account"; textSize: Theme.fontBody; color: Theme.red }
    }
}
