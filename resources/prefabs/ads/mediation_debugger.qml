import QtQuick
import Mollarks

Item {
    property string component: "mediation_debugger"

    anchors.fill: parent

    Blocker {}
    Rectangle { anchors.fill: parent; color: Theme.sheet }
    Label { y: 20; width: parent.width; height: 50; text: "Mediation debugger"; size: Theme.fontTitle }
    CloseButton { x: parent.width - width - 20; y: 20 }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 100
        width: Theme.popupWidth
        spacing: Theme.gap

        Hero { source: "art/pictures/television" }
        Paragraph { text: "No ad network is connected. Every ad is the game's own test ad."; bottomPadding: Theme.gap }
        Template {
            objectName: "m_row_template"

            Card {
                width: Theme.popupWidth
                height: 56

                Label { objectName: "m_name"; x: 18; width: 160; height: parent.height; horizontalAlignment: Text.AlignLeft; color: Theme.textSoft }
                Label { objectName: "m_value"; x: 180; width: parent.width - x - 18; height: parent.height; horizontalAlignment: Text.AlignRight }
            }
        }
    }
}
