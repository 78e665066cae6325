import QtQuick
import Mollarks

// An amount in the older format: a mantissa, and a power of ten raised beside it.
Row {
    id: amount

    property string component
    property alias value: mantissa.text
    property alias valueName: mantissa.objectName
    property alias power: exponent.text
    property alias powerName: exponent.objectName
    property alias outlined: mantissa.outlined
    property alias size: mantissa.size
    property color color: Theme.text

    spacing: 1

    Label { id: mantissa; objectName: "m_value"; color: amount.color }
    Label { id: exponent; objectName: "m_power"; y: -3; size: Math.max(Theme.fontTiny, mantissa.size * 0.6); color: amount.color; outlined: mantissa.outlined }
}
