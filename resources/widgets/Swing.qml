import QtQuick

// Moves a property from one value to another and back, softly.
SequentialAnimation {
    id: swing

    property QtObject target
    property string property
    property real from
    property real to
    property int period: 1000

    NumberAnimation { target: swing.target; property: swing.property; from: swing.from; to: swing.to; duration: swing.period / 2; easing.type: Easing.InOutSine }
    NumberAnimation { target: swing.target; property: swing.property; from: swing.to; to: swing.from; duration: swing.period / 2; easing.type: Easing.InOutSine }
}
