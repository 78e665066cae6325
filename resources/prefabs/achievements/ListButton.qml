import QtQuick
import Mollarks

// Opens a list of milestones, and tells how many of them are reached.
Button {
    property alias countName: count.objectName

    objectName: "m_button"
    x: parent.width - width - 10
    y: 10
    width: 78
    height: 80

    Icon { x: 23; y: 9; name: "flag" }
    Label { id: count; x: 4; y: 45; width: 70; size: Theme.fontSmall }
}
