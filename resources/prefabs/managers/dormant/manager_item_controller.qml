import QtQuick
import Mollarks
import "../../upgrades"

Card {
    property string component: "manager_item_controller"

    width: parent.width
    height: 102

    Portrait {}
    Column {
        x: 104
        width: hire.x - x - 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Label { objectName: "m_manager_name"; width: parent.width; horizontalAlignment: Text.AlignLeft }
        Paragraph { objectName: "m_description"; size: Theme.fontSmall; horizontalAlignment: Text.AlignLeft }
        PowerNumber { valueName: "m_price"; powerName: "m_price_power"; color: Theme.textEnergy }
    }
    Button { id: hire; objectName: "m_buy_button"; x: parent.width - width - 12; y: 17; width: 104; height: 70; color: Theme.amber; text: "Hire" }
}
