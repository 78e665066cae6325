import QtQuick
import QtQuick.Layouts
import Mollarks

Item {
    objectName: "new_shop_item"
    Layout.fillWidth: true
    implicitWidth: 100
    implicitHeight: 212

    Card { anchors.fill: parent; anchors.topMargin: 8 }
    Picture { objectName: "m_product_image"; anchors.horizontalCenter: parent.horizontalCenter; y: 18; width: 104; height: 104 }
    Label { objectName: "m_amount_text"; x: 8; y: 118; width: parent.width - 16; height: 32; size: Theme.fontTitle; color: Theme.textGold }
    Item {
        x: 9
        y: 154
        width: parent.width - 18
        height: 50

        Button { objectName: "m_buy_button"; textName: "m_price_text"; anchors.fill: parent; textSize: Theme.fontBody; color: Theme.amber }
        PurchaseBlocker { radius: 16 }
    }
    Pill { objectName: "m_popular_game_object"; anchors.horizontalCenter: parent.horizontalCenter; text: "Popular"; color: Theme.pink }
    Pill { objectName: "m_best_value_game_object"; anchors.horizontalCenter: parent.horizontalCenter; text: "Best value"; color: Theme.green }
    Item {
        objectName: "m_discount_holder"
        anchors.fill: parent
        visible: false

        Pill { textName: "m_discount_text"; x: parent.width - width - 4; y: 30 }
        Label { objectName: "m_old_amount_text"; x: 10; y: 100; size: Theme.fontSmall; color: Theme.textSoft; font.strikeout: true }
    }
}
