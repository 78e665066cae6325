import QtQuick
import Mollarks
import ".."

Toast {
    component: "queued_level_notification"

    Pill { textName: "m_count"; x: parent.width - width + 4; y: parent.height - 16 }
}
