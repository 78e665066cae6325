import QtQuick
import Mollarks

Popup {
    id: popup

    component: "log_controller"
    motion: "clip"
    title: "Log"
    windowWidth: 516

    Well {
        width: parent.width
        height: popup.height - 260

        ScrollList {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 5

            Template {
                objectName: "m_item"

                Paragraph { objectName: "line"; size: Theme.fontTiny; horizontalAlignment: Text.AlignLeft }
            }
        }
    }
}
