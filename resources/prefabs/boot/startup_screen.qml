import QtQuick
import Mollarks

Splash {
    component: "startup_screen canvas_height_scaler"

    Bar {
        objectName: "m_progress_bar_holder"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 176
        width: parent.width * 0.7
        height: 28
        fillName: "m_progress_bar"
        color: Theme.panel
        outline: Theme.outline
        visible: false
    }
    Label { objectName: "m_loading_message"; y: parent.height - 130; width: parent.width; text: "Loading..."; color: Theme.textSoft }
    PointerArea {
        objectName: "m_copy_button"
        y: parent.height - 84
        width: parent.width
        height: Theme.touch

        Label { objectName: "m_user_id"; anchors.fill: parent; size: Theme.fontTiny; color: Theme.textSoft }
        Pill { objectName: "m_copied"; anchors.horizontalCenter: parent.horizontalCenter; y: -20; text: "Copied"; color: Theme.green; visible: false }
    }
    Label { objectName: "m_version"; y: parent.height - 40; width: parent.width; size: Theme.fontTiny; color: Theme.textSoft }

    // The dialogs of the boot sequence, which take input only while this is switched on.
    Item {
        objectName: "m_event_system"
        anchors.fill: parent

        Instance { source: "prefabs/boot/consent_form" }
        Instance { objectName: "m_accept_privacy_and_terms_controller_android"; source: "prefabs/dialogs/accept_privacy_and_terms_controller" }
        Item {
            objectName: "m_no_internet"
            anchors.fill: parent
            visible: false

            Rectangle { anchors.fill: parent; color: Theme.glass }
            Popup {
                title: "No connection"
                titleColor: Theme.red
                picture: "art/pictures/no_internet"
                closable: false
                visible: true

                Paragraph { text: "Mollarks needs the network to start. Connect and open the game again."; color: Theme.text }
                Button { objectName: "m_no_internet_ok"; width: parent.width; text: "OK"; color: Theme.green }
            }
        }
    }
}
