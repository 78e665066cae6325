import QtQuick

NumberAnimation {
    property Item item

    target: item
    property: "y"
    to: item.height
    duration: 180
    easing.type: Easing.InCubic
}
