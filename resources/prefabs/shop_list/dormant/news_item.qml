import QtQuick
import Mollarks

Card {
    id: row

    width: parent ? parent.width : 0
    height: 96

    PointerArea {
        objectName: "m_profile_button"
        x: 12
        y: 14
        width: 68
        height: 68

        Picture { objectName: "m_picture"; anchors.fill: parent; source: "art/mollark/mascot" }
    }
    Label { objectName: "m_name"; x: 92; y: 10; width: row.width - 220; height: 28; size: Theme.fontLarge; horizontalAlignment: Text.AlignLeft }
    Paragraph { objectName: "m_message"; x: 92; y: 40; width: row.width - 220; height: 46; size: Theme.fontSmall; horizontalAlignment: Text.AlignLeft }
    Label { objectName: "m_time"; x: row.width - 120; y: 14; width: 106; size: Theme.fontTiny; color: Theme.textSoft; horizontalAlignment: Text.AlignRight }
    Icon { objectName: "m_icon"; x: row.width - 120; y: 46; name: "coin" }
    Label { objectName: "m_amount"; x: row.width - 84; y: 46; width: 70; height: 32; size: Theme.fontLarge; color: Theme.textGold }
}
