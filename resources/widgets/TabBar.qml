import QtQuick.Layouts

// A row of `Tab`s, of which one is selected.
RowLayout {
    width: parent.width
    height: 48
    spacing: 6
}
