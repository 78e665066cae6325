import QtQuick
import Mollarks

Popup {
    component: "wait_internet_connection"
    title: "No connection"
    titleColor: Theme.red
    picture: "art/pictures/no_internet"
    closable: false

    Paragraph { text: "The mollarks are waiting for the network. Your progress is saved."; color: Theme.text }
    Spinner { anchors.horizontalCenter: parent.horizontalCenter }
}
