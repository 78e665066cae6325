import QtQuick
import Mollarks

Item {
    id: separator

    component Rule: Plate { y: 20; width: (separator.width - title.width) / 2 - 14; height: 3; radius: 1.5; color: Theme.rim }

    objectName: "new_shop_separator"
    width: parent ? parent.width : 0
    height: 36

    Rule {}
    Label { id: title; objectName: "m_name"; anchors.horizontalCenter: parent.horizontalCenter; y: 7; size: Theme.fontLarge; color: Theme.textGold }
    Rule { x: separator.width - width }
}
