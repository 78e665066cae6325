import QtQuick

NumberAnimation {
    property Item item

    target: item
    property: "y"
    from: item.height
    to: 0
    duration: 180
    easing.type: Easing.OutCubic
}
