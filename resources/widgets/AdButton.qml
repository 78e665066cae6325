import Mollarks

// A button that plays an ad.
Button {
    color: Theme.pink
    icon: "ad"
}
