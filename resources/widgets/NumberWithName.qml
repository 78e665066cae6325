import QtQuick
import Mollarks

// An amount with the name of its power, if it has one, on a second line.
Column {
    id: amount

    property string component: "number_with_name_ui_controller"
    property alias size: number.size
    property color color: Theme.text
    property alias horizontalAlignment: number.horizontalAlignment

    width: parent.width
    spacing: -4

    Label { id: number; objectName: "m_number"; width: parent.width; height: size * 1.2; size: Theme.fontLarge; color: amount.color }
    Item {
        objectName: "m_name_holder"
        width: parent.width
        height: 18
        visible: false

        // A name that is too long even in the smallest type is drawn narrower.
        Label {
            id: name

            objectName: "m_name"
            anchors.fill: parent
            size: Theme.fontSmall
            color: amount.color
            horizontalAlignment: number.horizontalAlignment
            transform: Scale { origin.x: name.horizontalAlignment === Text.AlignLeft ? 0 : name.width / 2; xScale: Math.min(1, name.width / Math.max(1, name.contentWidth)) }
        }
    }
}
