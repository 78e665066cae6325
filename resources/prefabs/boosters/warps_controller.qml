import QtQuick
import Mollarks

Popup {
    component: "warps_controller"
    title: "Quick Warps"
    titleColor: Theme.cyan
    picture: "art/pictures/warp_quick"
    pictureSize: 180

    Paragraph { text: "You are out of quick warps!"; size: Theme.fontLarge; color: Theme.text }
    Paragraph { objectName: "m_message"; text: "Get a pack of {0}. Each one brings you {1} of energy at once." }
    PriceButton { objectName: "m_buy_button"; textName: "m_price"; anchors.horizontalCenter: parent.horizontalCenter; icon: "coin"; textSize: Theme.fontTitle }
}
