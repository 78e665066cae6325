import QtQuick

ParallelAnimation {
    id: clip

    property Item item

    NumberAnimation { target: clip.item; property: "scale"; to: 0.6; duration: 160; easing.type: Easing.InQuad }
    NumberAnimation { target: clip.item; property: "opacity"; to: 0; duration: 160 }
}
