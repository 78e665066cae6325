import QtQuick
import Mollarks

// A row that sells an upgrade or a villain.
Card {
    id: row

    property string component: "upgrade_item_controller"
    property alias action: buy.text
    property color priceColor: Theme.textEnergy
    readonly property int textLeft: 104
    readonly property int textWidth: buy.x - textLeft - 8

    width: parent.width
    height: 102

    Portrait {}
    Label { objectName: "m_name"; x: row.textLeft; y: 9; width: row.textWidth; height: 25; size: 19; horizontalAlignment: Text.AlignLeft }
    Paragraph { objectName: "m_description"; x: row.textLeft; y: 32; width: row.textWidth; height: 36; size: 14; horizontalAlignment: Text.AlignLeft }
    NumberLine { objectName: "m_number_line_ui_controller"; x: row.textLeft; y: 66; width: row.textWidth; size: 21; color: row.priceColor; horizontalAlignment: Text.AlignLeft }
    Template { objectName: "m_old_price_template"; PowerNumber { x: row.textLeft; y: 68; size: 20; color: row.priceColor } }
    Button { id: buy; objectName: "m_buy_button"; x: row.width - width - 12; y: 17; width: 104; height: 70; color: Theme.amber }
}
