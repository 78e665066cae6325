import QtQuick
import QtQuick.Layouts
import Mollarks

// Tiles share a line; a row takes all three columns.
GridLayout {
    property string component: "new_shop_group"

    width: parent ? parent.width : 0
    columns: 3
    rowSpacing: 8
    columnSpacing: 8

    Template { objectName: "m_item"; source: "prefabs/shop_list/new_shop_item" }
    Template { objectName: "m_time_warp_item"; source: "prefabs/shop_list/time_warp_shop_item" }
    Template { objectName: "m_multiplier_shop_item"; source: "prefabs/shop_list/multiplier_shop_item" }
}
