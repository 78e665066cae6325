import QtQuick
import Mollarks

// A form's complaint, hidden until there is one.
Row {
    property alias textName: message.objectName

    width: parent.width
    spacing: 8
    visible: false

    Icon { id: sign; name: "warning"; size: 22 }
    Paragraph { id: message; width: parent.width - sign.width - parent.spacing; topPadding: 2; size: Theme.fontSmall; color: Theme.textError; horizontalAlignment: Text.AlignLeft }
}
