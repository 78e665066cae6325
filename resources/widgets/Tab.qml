import QtQuick
import QtQuick.Layouts
import Mollarks

// One of the tabs of a `TabBar`. While selected it shows `page`, the name of an item of its window.
PointerArea {
    id: tab

    property string component: "tab_button_controller"
    property string page
    property alias text: caption.text
    property alias icon: picture.name
    property alias changes: badge.m_changes_name

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1

    Card { id: selected; objectName: "m_active_state_object"; anchors.fill: parent; color: Theme.violet; radius: 14; visible: false }
    Well { objectName: "m_notactive_state_object"; anchors.fill: parent; anchors.margins: 1; radius: 14 }
    Icon {
        id: picture

        x: (tab.width - width - caption.contentWidth - 6) / 2
        anchors.verticalCenter: parent.verticalCenter
        size: 26
    }
    Label {
        id: caption

        x: picture.name ? 38 : 6
        width: tab.width - x - 6
        height: tab.height
        color: selected.visible ? Theme.text : Theme.textSoft
    }
    Badge { id: badge }
}
