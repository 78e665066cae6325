import QtQuick
import Mollarks

Popup {
    component: "choose_local_data_popup"
    title: "Keep this save?"
    picture: "art/pictures/device_save"

    Paragraph { text: "The save on this device will replace the one in the cloud. That cannot be undone."; color: Theme.text }
    Button { objectName: "m_use_button"; width: parent.width; text: "Replace the cloud save"; color: Theme.green }
}
