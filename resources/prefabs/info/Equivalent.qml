import QtQuick
import Mollarks

// A rung of the ladder: something that ten to the `power` energy could do.
Card {
    id: row

    property string component: "equivalent_item_controller"
    property string picture
    property alias name: title.text
    property int power
    readonly property real m_atoms_value: Number("1e" + power)
    property real m_previous_atoms_value

    width: parent.width
    height: 104

    Picture { objectName: "m_icon"; x: 8; y: 8; width: 88; height: 88; source: "art/equivalents/" + row.picture; color: lock.visible ? Theme.well : "transparent" }
    Label { id: title; objectName: "m_name"; x: 106; y: 11; width: parent.width - 118; horizontalAlignment: Text.AlignLeft; visible: !lock.visible }
    NumberLine { id: amount; objectName: "m_atoms2"; x: 106; y: 37; width: parent.width - 118; size: Theme.fontBody; color: Theme.textEnergy; horizontalAlignment: Text.AlignLeft }
    PowerNumber { x: 106; y: 38; value: "10"; power: row.power; color: Theme.textEnergy; visible: !amount.visible }
    Bar { id: bar; fillName: "m_progress"; x: 106; y: 67; width: parent.width - 120; fillColor: progress < 1 ? Theme.cyan : Theme.green }
    Icon { x: bar.x + (bar.width - size) / 2; y: 71; name: "check"; size: 16; visible: bar.progress >= 1 }
    Item {
        id: lock

        objectName: "m_lock"
        anchors.fill: parent

        Icon { x: 32; y: 32; name: "lock"; size: 40 }
        Label { x: title.x; y: title.y; text: "Gather more to find out"; color: Theme.textSoft }
    }
}
