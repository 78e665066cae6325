import QtQuick
import Mollarks

// Keeps taps and the wheel from what lies behind it.
PointerArea {
    anchors.fill: parent
    button: false
}
