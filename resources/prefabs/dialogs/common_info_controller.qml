import QtQuick
import Mollarks

Popup {
    component: "common_info_controller"
    titleName: "m_title"
    picture: "art/pictures/info"

    Paragraph { objectName: "m_text"; color: Theme.text; bottomPadding: 8 }
}
