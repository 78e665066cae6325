import QtQuick
import Mollarks

Popup {
    component: "cheats_input_field_controller"
    titleName: "m_title"
    picture: "art/icons/numbers"
    pictureSize: 84

    TextField { objectName: "m_input_field"; placeholder: "A whole number" }
    Button { objectName: "m_done"; anchors.horizontalCenter: parent.horizontalCenter; text: "Done"; icon: "check"; iconSize: 26; color: Theme.green }
}
