import QtQuick
import Mollarks

// The villain who buys all the upgrades of a tab at once.
Card {
    id: row

    property string component: "fast_activate_item_controller"
    property alias text: explanation.text

    width: parent.width
    height: 80
    color: Theme.panel
    outlineColor: Theme.amber

    Picture { objectName: "m_icon"; x: 17; y: 6; width: 68; height: 68 }
    Label { objectName: "m_name"; x: 104; y: 9; width: buy.x - x - 8; height: 25; size: 19; color: Theme.textGold; horizontalAlignment: Text.AlignLeft }
    Paragraph { id: explanation; x: 104; y: 33; width: buy.x - x - 8; height: 38; size: 14; horizontalAlignment: Text.AlignLeft }
    Button { id: buy; objectName: "m_buy_button"; x: row.width - width - 12; y: 12; width: 124; height: 58; color: Theme.amber; text: "Buy all" }
}
