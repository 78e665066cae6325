import QtQuick
import Mollarks

// Shown in its parent's corner while a signed-in player has cloud save off.
Badge {
    component: "enable_cloud_save_notification_controller"

    Pill { objectName: "m_notification"; text: "!"; width: 24; outlineColor: Theme.text; visible: false }
}
