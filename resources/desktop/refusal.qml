import QtQuick
import Mollarks

// Why the game cannot start, or why it stopped, in a small window of its own. It closes on a tap, on Enter or Escape, or by itself when
// the bar has run out.
Rectangle {
    id: root

    required property string heading
    required property string reason
    required property real seconds

    // Wider for a long reason, such as one that names a file and a command, so that it wraps into fewer lines.
    implicitWidth: reason.length > 200 ? 460 : 360
    implicitHeight: column.implicitHeight + 2 * Theme.radiusLarge
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.sheet }
        GradientStop { position: 1; color: Theme.night }
    }

    FontLoader { id: inter; source: "../fonts/inter.otf" }

    Column {
        id: column

        x: Theme.radiusLarge
        y: Theme.radiusLarge
        width: root.width - 2 * x
        spacing: Theme.gap

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 112
            height: width
            sourceSize: Qt.size(width * 2, height * 2)
            source: "../art/mollark/mascot.svg"
        }
        Text {
            width: parent.width
            text: root.heading
            color: Theme.text
            font { family: inter.name; pixelSize: Theme.fontTitle; weight: Font.ExtraBold }
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Rectangle {
            width: parent.width
            height: message.implicitHeight + 2 * Theme.margin + 4
            radius: Theme.radius
            color: Theme.well
            border { color: Theme.ink; width: Theme.outline }

            Text {
                id: message

                x: Theme.margin + 4
                width: parent.width - 2 * x
                anchors.verticalCenter: parent.verticalCenter
                // A path may break after any of its slashes, rather than anywhere.
                text: root.reason.replace(/\//g, "/\u200b")
                color: Theme.textSoft
                font { family: inter.name; pixelSize: Theme.fontBody; weight: Font.Bold }
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                lineHeight: 1.1
            }
        }
        Item { width: 1; height: Theme.gap / 2 }
        // The game's button, without its machinery: a lip below a face with an ink rim.
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 180
            height: Theme.buttonHeight

            Rectangle {
                anchors.fill: parent
                radius: 16
                color: Qt.darker(Theme.violet, 1.5)
                border { color: Theme.ink; width: Theme.outline }
            }
            Rectangle {
                width: parent.width
                height: parent.height - 6
                radius: 16
                color: Theme.violet
                border { color: Theme.ink; width: Theme.outline }

                Text {
                    anchors.centerIn: parent
                    text: "OK"
                    color: Theme.text
                    font { family: inter.name; pixelSize: Theme.fontLarge; weight: Font.ExtraBold }
                }
            }
        }
        Rectangle {
            id: bar

            anchors.horizontalCenter: parent.horizontalCenter
            width: 180
            height: 6
            radius: 3
            color: Theme.well

            Rectangle {
                height: parent.height
                radius: parent.radius
                color: Theme.amber
                NumberAnimation on width { from: bar.width; to: 0; duration: root.seconds * 1000 }
            }
        }
    }
}
