import QtQuick
import Mollarks

Card {
    property string component: "energy_level_item_controller"

    width: parent.width
    height: 96

    Picture { objectName: "m_icon"; x: 10; y: 8; width: 80; height: 80 }
    Icon { x: 102; y: 13; name: "flag"; size: 24 }
    Label { objectName: "m_next_level"; x: 132; y: 11; size: Theme.fontLarge }
    Label { objectName: "m_boost_type"; x: 102; y: 41; color: Theme.textGold }
    Label { objectName: "m_max_level"; x: 102; y: 66; size: Theme.fontSmall; color: Theme.textSoft }
    Pill { textName: "m_multiplier"; x: parent.width - width - 16; anchors.verticalCenter: parent.verticalCenter; color: Theme.green; textSize: Theme.fontTitle }
}
