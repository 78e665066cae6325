import QtQuick
import Mollarks

// The head of the speed and profit popups: what the boost does, how long it still runs, and the offer.
Popup {
    property alias timerName: timer.objectName

    pictureSize: 180
    rays: timer.visible

    Paragraph { objectName: "m_desc2"; size: Theme.fontLarge; color: Theme.text }
    Well {
        id: timer

        objectName: "m_timer_holder"
        width: parent.width
        height: 48

        Icon { x: 12; y: 8; name: "hourglass" }
        Label { objectName: "m_timer"; x: 54; width: parent.width - 66; height: parent.height; color: Theme.textMutagen; horizontalAlignment: Text.AlignLeft }
    }
    Paragraph { objectName: "m_desc" }
}
