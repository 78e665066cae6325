import Mollarks

// The sunken ground of a value or a bar.
Plate {
    color: Theme.well
    radius: Theme.radius
}
