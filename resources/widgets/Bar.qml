import QtQuick
import Mollarks

// A progress bar. Code finds its filling under `fillName` and sets `fill` and `color` there.
Well {
    id: bar

    property alias fillName: filling.objectName
    property alias fillColor: filling.color
    property alias progress: filling.fill

    implicitHeight: 24
    radius: height / 2

    Plate {
        id: filling

        anchors.fill: parent
        anchors.margins: 2
        color: Theme.green
        radius: height / 2
        shade: 0.2
        gloss: true
        fill: 0
    }
}
