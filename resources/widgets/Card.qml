import Mollarks

// The raised ground of a list row or of a group of controls.
Plate {
    color: Theme.card
    radius: Theme.radius
    outline: Theme.outline
    outlineColor: Theme.ink
    shade: 0.1
}
