import QtQuick
import Mollarks

Popup {
    property string m_crystal_sprite: "art/pictures/gift_open"
    property string m_warps_sprite: "art/pictures/warp_quick"
    property string m_power_crystal_sprite: "art/icons/power_crystal"

    component: "free_reward_controller"
    title: "Free Reward"
    titleColor: Theme.pink
    picture: m_crystal_sprite
    pictureName: "m_reward_image"
    pictureSize: 180
    rays: true

    Paragraph { text: "Watch a short video and take" }
    Well {
        width: parent.width
        height: 68

        Label { objectName: "m_name"; anchors.fill: parent; anchors.margins: Theme.margin; size: 32; color: Theme.textGold }
    }
    Label { objectName: "m_time_remain"; x: 74; width: parent.width - x; color: Theme.textSoft; horizontalAlignment: Text.AlignLeft }
    AdButton { objectName: "m_watch_button"; width: parent.width; height: 72; iconSize: 40; text: "Watch"; textSize: Theme.fontTitle }
}
