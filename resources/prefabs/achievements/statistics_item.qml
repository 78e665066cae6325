import QtQuick
import Mollarks

Card {
    property string component: "statistics_item"

    width: parent.width
    height: 70
    color: Theme.panel

    Icon { objectName: "m_icon"; x: 14; y: 12; size: 46 }
    Label { objectName: "m_title"; x: 74; y: 10; width: parent.width - x - 14; size: Theme.fontSmall; color: Theme.textSoft; horizontalAlignment: Text.AlignLeft }
    Label { objectName: "m_text"; x: 74; y: 30; width: parent.width - x - 14; height: 30; size: Theme.fontLarge; horizontalAlignment: Text.AlignLeft }
}
