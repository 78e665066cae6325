import Mollarks

// Shows a price in crystals at the end of its row.
PriceButton {
    x: parent.width - width - 12
    width: 104
    height: 70
    textSize: 25
}
