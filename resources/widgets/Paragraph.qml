import QtQuick
import Mollarks

// Text that wraps within its parent's width. To shrink it into a given height, set `fontSizeMode: Text.Fit`.
Label {
    width: parent.width
    color: Theme.textSoft
    wrapMode: Text.Wrap
    fontSizeMode: Text.FixedSize
}
