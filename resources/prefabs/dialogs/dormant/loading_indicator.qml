import QtQuick
import Mollarks

Blocker {
    property string component: "loading_indicator"

    Rectangle { anchors.fill: parent; color: Theme.glass }
    Icon { objectName: "m_rotating_element"; anchors.centerIn: parent; name: "spinner"; size: 84 }
}
