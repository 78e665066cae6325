import QtQuick
import QtQuick.Layouts
import Mollarks

// A row that sells something for coins. Its own content lies over the buy button.
Item {
    id: row

    default property alias content: buy.content
    property string component
    property alias picture: hero.source
    property alias tagColor: tag.color
    property bool showsPrice: true

    Layout.fillWidth: true
    Layout.columnSpan: 3
    implicitHeight: 96

    Card { anchors.fill: parent }
    Picture { id: hero; x: 8; y: 6; width: 82; height: 82 }
    Pill { id: tag; textName: "m_small_amount_text"; x: 7; y: 65 }
    Label { objectName: "m_amount_text"; x: 100; y: 12; width: buy.x - x - 8; height: 28; size: Theme.fontLarge; horizontalAlignment: Text.AlignLeft }
    Paragraph {
        objectName: "m_desc_text"
        x: 100
        y: 41
        width: buy.x - x - 8
        height: 50
        size: Theme.fontSmall
        fontSizeMode: Text.Fit
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignTop
    }
    Button {
        id: buy

        // Set by code: the price is within the purse. A free use is always green.
        property bool affordable: true

        objectName: "m_buy_button"
        x: row.width - width - 12
        y: 18
        width: 116
        color: !row.showsPrice ? Theme.green : affordable ? Theme.amber : Theme.muted
    }
    Label { objectName: "m_price_text"; x: buy.x; y: buy.y + (buy.sunk ? 4 : 0); width: buy.width; height: buy.height - 5; size: Theme.fontTitle; color: buy.textColor; opacity: row.showsPrice }
}
