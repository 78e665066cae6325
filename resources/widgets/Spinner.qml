import QtQuick
import Mollarks

Item {
    property string component: "waiting_indicator_controller"

    implicitWidth: 56
    implicitHeight: 56

    Icon { objectName: "m_rotating_element"; name: "spinner"; anchors.fill: parent }
}
