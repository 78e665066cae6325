import Mollarks

// A price: amber while the purse holds it, muted violet while it does not. The code sets `affordable`. The button takes
// taps either way, so that the game can lead the player to what is missing.
Button {
    property bool affordable: true

    color: affordable ? Theme.amber : Theme.muted
}
