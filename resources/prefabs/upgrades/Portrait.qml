import QtQuick
import Mollarks

// The framed picture at the left of a row.
Well {
    property alias source: picture.source

    x: 10
    y: (parent.height - height) / 2
    width: 82
    height: width
    radius: 16

    Picture { id: picture; objectName: "m_icon"; anchors.fill: parent; anchors.margins: 3 }
}
