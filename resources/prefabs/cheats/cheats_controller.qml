import QtQuick
import Mollarks

Popup {
    id: popup

    component: "cheats_controller"
    title: "Developer panel"

    component TextRow: Item {
        property alias size: caption.size

        width: parent.width
        height: size + 14

        Label { id: caption; objectName: "m_text"; anchors.fill: parent; color: Theme.textGold }
    }

    ScrollList {
        objectName: "m_list"
        width: parent.width
        height: Math.min(contentHeight, popup.height - 130)
        spacing: 4

        Template {
            objectName: "m_button_item_template"

            Button { objectName: "button_row"; width: parent.width; height: Theme.touch + 2; textName: "m_text"; textSize: Theme.fontBody }
        }
        Template { objectName: "m_text_item_template"; TextRow { objectName: "text_row" } }
        Template { objectName: "m_tiny_text_item_template"; TextRow { size: Theme.fontTiny } }
        Template { objectName: "m_empty_space_item_template"; Item { width: parent.width; height: 6 } }
    }
}
