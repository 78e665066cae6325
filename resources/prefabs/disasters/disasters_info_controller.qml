import QtQuick
import Mollarks
import "../upgrades"

Popup {
    id: popup

    component: "disasters_info_controller"
    motion: "clip"
    title: "Meet the flock"
    windowWidth: 504

    ScrollList {
        width: parent.width
        height: popup.height - 260

        Template {
            objectName: "m_item_template"

            Card {
                property string component: "disasters_info_item_controller"

                width: parent.width
                height: Math.max(102, texts.height + 22)

                Portrait {}
                Column {
                    id: texts

                    x: 104
                    width: parent.width - x - 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    Label { objectName: "m_name"; width: parent.width; size: 20; horizontalAlignment: Text.AlignLeft }
                    Paragraph { objectName: "m_desc"; size: Theme.fontSmall; horizontalAlignment: Text.AlignLeft }
                }
            }
        }
    }
}
