import QtQuick
import Mollarks

Popup {
    component: "shop_controller"
    title: "Coin Shop"
    windowWidth: 516

    Well {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 330
        height: 52

        Label { x: 18; height: parent.height; text: "You have"; color: Theme.textSoft }
        Label { objectName: "m_crystals_amount"; x: 116; width: parent.width - x - 18; height: parent.height; size: Theme.fontTitle; color: Theme.textGold; horizontalAlignment: Text.AlignRight }
    }
    ShopList {}
}
