import QtQuick
import Mollarks

// The skeleton of a popup: a title, a picture, and a column of content that gives the window its height.
Item {
    id: popup

    default property alias content: column.data
    property string component
    // "tween" or "clip": which animations show and hide it.
    property string motion: "tween"
    property alias title: heading.text
    property alias titleName: heading.objectName
    property alias titleColor: ribbon.color
    property alias picture: hero.source
    property alias pictureName: hero.pictureName
    property alias pictureSize: hero.size
    property alias rays: hero.rays
    property alias closable: close.visible
    property alias closeName: close.objectName
    property alias spacing: column.spacing
    // A line below the window, such as "Tap to continue".
    property alias hint: below.text
    property alias windowWidth: window.width

    anchors.fill: parent
    visible: false

    Background {}
    Item {
        id: window

        objectName: "m_window"
        anchors.centerIn: parent
        width: Theme.popupWidth
        height: column.y + column.height + 26

        Blocker {}
        Card { anchors.fill: parent; anchors.topMargin: 28; color: Theme.panel; radius: Theme.radiusLarge; outline: 3; lip: 7 }
        Card {
            id: ribbon

            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 124
            height: 60
            color: Theme.violet
            outline: 3
            lip: 5
            gloss: true

            Label { id: heading; anchors.fill: parent; anchors.margins: 14; anchors.topMargin: 10; size: Theme.fontTitle }
        }
        Column {
            id: column

            x: 24
            y: 74
            width: parent.width - 48
            spacing: 14

            Hero { id: hero; visible: source !== "" }
        }
        CloseButton { id: close; x: parent.width - width + 4; y: 12 }
        Pill { id: below; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height + 14; width: implicitWidth + 24; height: 38; color: Theme.night; textSize: Theme.fontBody; textColor: Theme.textSoft; visible: text !== "" }
    }
}
