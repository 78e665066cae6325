import Mollarks

// Shows a price in crystals. It takes taps even when that is too dear, so that the game can say what is missing.
Button {
    property bool affordable: true

    x: parent.width - width - 12
    width: 104
    height: 70
    color: affordable ? Theme.amber : Theme.muted
    textSize: 25
}
