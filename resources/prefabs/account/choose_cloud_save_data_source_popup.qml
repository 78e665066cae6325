import QtQuick
import Mollarks

Popup {
    component: "choose_cloud_save_data_source_popup"
    title: "Two saves found"
    closable: false

    Paragraph { text: "Choose the one to keep.\nIt replaces the other for good."; color: Theme.text }
    SaveCard {
        heading: "In the cloud"
        picture: "art/pictures/cloud_save"
        textName: "m_cloud_data_text"
        buttonName: "m_use_cloud_button"
        buttonText: "Use the cloud save"

        Paragraph { objectName: "m_cloud_data_need_update_desc"; x: 142; y: 52; width: parent.width - 158; color: Theme.textError; horizontalAlignment: Text.AlignLeft }
    }
    SaveCard {
        heading: "On this device"
        picture: "art/pictures/device_save"
        textName: "m_local_data_text"
        buttonName: "m_use_local_button"
        buttonText: "Keep this device's save"
    }
}
