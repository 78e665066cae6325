import QtQuick
import Mollarks

Item {
    anchors.fill: parent

    Instance { source: "prefabs/boot/loading_screen" }
}
