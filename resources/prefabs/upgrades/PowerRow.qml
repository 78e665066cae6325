import QtQuick
import Mollarks

// The world's multiplier from Energy Coins, and its next tier.
Card {
    property string component: "power_crystals_upgrade_item_controller"

    width: parent.width
    height: column.height + 36
    color: Theme.powerPanel

    Column {
        id: column

        x: 28
        y: 18
        width: parent.width - 2 * x
        spacing: 8

        Hero { source: "art/pictures/energy"; size: 130; rays: true }
        Paragraph { text: "All disasters make" }
        Label { objectName: "m_current_multiplier"; width: parent.width; size: Theme.fontHuge; color: Theme.textEnergy }
        Bar { fillName: "m_progress"; fillColor: Theme.cyan; width: parent.width; height: 28 }
        Item {
            width: parent.width
            height: 78

            Label { objectName: "m_next_upgrade_info"; width: use.x - 8; height: parent.height; size: Theme.fontTitle; horizontalAlignment: Text.AlignLeft }
            Label { objectName: "m_next_upgrade_info_2"; anchors.fill: parent; size: Theme.fontTitle; color: Theme.textGold }
            CrystalButton { id: use; objectName: "m_use_pc_button"; textName: "m_pc_price"; x: parent.width - width; y: 6; width: 170 }
        }
    }
}
