import QtQuick
import Mollarks

// A red "!" in its parent's top right corner, shown while one of the comma-separated `m_changes_name` has news.
Item {
    property string component: m_changes_name ? "changes_notifier_helper" : ""
    property string m_changes_name

    x: parent.width - width + 2
    y: -4
    width: 24
    height: 24

    Pill { objectName: "m_controlled_object"; text: "!"; width: 24; outlineColor: Theme.text; visible: false }
}
