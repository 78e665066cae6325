import QtQuick
import Mollarks

// A tab's list of offers, with a friendly note for when there are none left.
ScrollList {
    property alias emptyTitle: title.text
    property alias emptyText: explanation.text

    anchors.fill: parent
    anchors.topMargin: 54
    padding: 4
    spacing: 6
    visible: false

    Column {
        objectName: "m_empty_note"
        width: parent.width
        padding: 24
        spacing: 10
        visible: false

        Hero { width: parent.width - 48; size: 190; source: "art/pictures/all_done" }
        Label { id: title; width: parent.width - 48; size: Theme.fontTitle }
        Paragraph { id: explanation; width: parent.width - 48 }
    }
}
