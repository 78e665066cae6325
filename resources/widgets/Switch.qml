import QtQuick
import Mollarks

// Shows on or off. The button that changes it lies around it.
Item {
    property string component: "switch_ui_view"

    implicitWidth: 72
    implicitHeight: 38

    Card {
        objectName: "m_on_holder"
        anchors.fill: parent
        color: Theme.green
        radius: height / 2

        Card { x: parent.width - width - 4; y: 4; width: 30; height: 30; color: Theme.text }
    }
    Card {
        objectName: "m_off_holder"
        anchors.fill: parent
        color: Theme.well
        radius: height / 2
        visible: false

        Card { x: 4; y: 4; width: 30; height: 30; color: Theme.muted }
    }
}
