import QtQuick
import Mollarks

// The sections of a shop, which code builds from titles and groups.
Column {
    property string component: "shop_list"

    objectName: "m_list"
    width: parent.width
    spacing: 8

    Template { objectName: "m_separator"; source: "prefabs/shop_list/new_shop_separator" }
    Template { objectName: "m_products_group"; source: "prefabs/shop_list/new_shop_group" }
}
