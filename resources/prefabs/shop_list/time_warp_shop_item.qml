import QtQuick
import Mollarks

BoosterRow {
    property int days: 1

    component: "time_warp_shop_item"
    picture: "art/pictures/warp_" + days + "d"
    tagColor: Theme.cyan
    showsPrice: !free.visible

    Label { id: free; objectName: "m_free_panel_holder"; anchors.fill: parent; text: "Free"; size: Theme.fontLarge }
    Pill { objectName: "m_free_use_holder"; textName: "m_free_count_text"; x: parent.width - width + 5; y: -10; textSize: Theme.fontSmall; outlineColor: Theme.text }
}
