import QtQuick
import Mollarks

// The payment sheet of the test store. It rises from the bottom edge and keeps to its own sober look.
Item {
    id: store

    property string component: "test_store_sheet"
    property real risen: 1

    objectName: "test_store"
    anchors.fill: parent

    NumberAnimation on risen { from: 0; to: 1; duration: 220; easing.type: Easing.OutCubic }

    Blocker { Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.7 * store.risen } }
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - Theme.margin + 24 * (1 - store.risen)
        width: 516
        height: column.height + 48
        opacity: store.risen
        color: Theme.text
        radius: Theme.radiusLarge

        Column {
            id: column

            x: 24
            y: 24
            width: parent.width - 48
            spacing: 16

            Row {
                spacing: Theme.gap

                Icon { name: "shop"; size: 40 }
                Label { height: 40; text: "Test store"; size: Theme.fontLarge; color: Theme.muted }
            }
            Rectangle { width: parent.width; height: 2; color: Theme.textSoft }
            Item {
                width: parent.width
                height: 36

                Label { objectName: "m_product"; width: parent.width - 150; height: parent.height; size: Theme.fontLarge; color: Theme.ink; horizontalAlignment: Text.AlignLeft; font.capitalization: Font.Capitalize }
                Label { objectName: "m_price"; x: parent.width - width; width: 140; height: parent.height; size: Theme.fontLarge; color: Theme.ink; horizontalAlignment: Text.AlignRight }
            }
            Paragraph { objectName: "m_notice"; text: "This is a test purchase: no money is charged."; color: Theme.muted; horizontalAlignment: Text.AlignLeft }
            ButtonRow {
                Button { objectName: "m_cancel_button"; width: parent.buttonWidth; text: "Cancel" }
                Button { objectName: "m_buy_button"; width: parent.buttonWidth; text: "Buy"; color: Theme.amber }
            }
        }
    }
}
