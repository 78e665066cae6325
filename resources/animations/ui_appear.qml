import QtQuick

ParallelAnimation {
    id: clip

    property Item item

    NumberAnimation { target: clip.item; property: "scale"; from: 0.6; to: 1; duration: 180; easing.type: Easing.OutBack }
    NumberAnimation { target: clip.item; property: "opacity"; from: 0; to: 1; duration: 100 }
}
