import QtQuick
import Mollarks

Splash {
    component: "loading_screen canvas_height_scaler"

    Label { y: parent.height * 0.5 + 240; width: parent.width; text: "Hopping to another world..."; color: Theme.textSoft }
    Icon { objectName: "m_rotating_element"; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height * 0.5 + 286; name: "spinner"; size: 52 }
}
