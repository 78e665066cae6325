import QtQuick
import Mollarks

// A chunky button that sinks when pressed. Give it a text and an icon, or content of its own.
PointerArea {
    id: button

    default property alias content: face.data
    property color color: Theme.violet
    property alias text: caption.text
    property alias textName: caption.objectName
    property alias textSize: caption.size
    readonly property alias textWidth: caption.contentWidth
    property alias icon: picture.name
    property alias iconSize: picture.size
    property alias radius: plate.radius
    property bool sunk: pressed && interactable
    property color faceColor: interactable ? color : Theme.muted
    // What reads well on the face.
    readonly property color textColor: !interactable ? Theme.textSoft : faceColor.hslLightness > 0.55 && faceColor.g > 0.6 ? Theme.textOnAmber : Theme.text

    implicitWidth: 240
    implicitHeight: Theme.buttonHeight

    Plate {
        id: plate

        y: button.sunk ? 4 : 0
        width: button.width
        height: button.height - y
        color: button.faceColor
        radius: 16
        outline: Theme.outline
        outlineColor: Theme.ink
        shade: 0.14
        lip: 6 - y
    }
    Item {
        id: face

        y: plate.y + 1
        width: button.width
        height: button.height - 7

        Icon {
            id: picture

            x: (face.width - width - (caption.text ? caption.contentWidth + 8 : 0)) / 2
            y: (face.height - height) / 2
            size: Math.min(34, face.height - 12)
        }
        Label {
            id: caption

            x: picture.name ? picture.size + 18 : 10
            width: face.width - x - 10
            height: face.height
            size: Theme.fontLarge
            color: button.textColor
        }
    }
}
