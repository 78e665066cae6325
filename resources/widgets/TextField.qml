import QtQuick
import Mollarks

// One line of typed text. Tab moves to the next field.
TextInput {
    id: field

    property alias placeholder: hint.text
    property bool password: false

    width: parent.width
    height: 54
    leftPadding: 18
    rightPadding: 18
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.text
    selectionColor: Theme.violet
    font.pixelSize: Theme.fontBody
    font.weight: Font.ExtraBold
    echoMode: password ? TextInput.Password : TextInput.Normal
    activeFocusOnTab: true
    selectByMouse: true
    clip: true
    onTextEdited: Keyboard.edited(field)
    onAccepted: Keyboard.submitted(field)

    Well {
        z: -1
        anchors.fill: parent
        radius: 14
        outline: Theme.outline
        outlineColor: field.activeFocus ? Theme.amber : Theme.rim

        Label { id: hint; x: 18; height: parent.height; color: Theme.textSoft; opacity: 0.6; visible: !field.text }
    }
}
