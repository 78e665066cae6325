import QtQuick
import Mollarks

// A column of rows that scrolls by drag and by wheel.
Flickable {
    id: list

    default property alias rows: column.data
    property alias spacing: column.spacing
    property alias padding: column.topPadding

    clip: true
    contentHeight: column.height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true

    Column {
        id: column

        width: list.width
        spacing: 8
        bottomPadding: topPadding
    }
}
