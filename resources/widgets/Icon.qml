import Mollarks

// A square picture from art/icons.
Picture {
    property string name
    property real size: 32

    source: name ? "art/icons/" + name : ""
    implicitWidth: size
    implicitHeight: size
}
