import QtQuick
import Mollarks

Popup {
    component Prize: Picture {
        anchors.centerIn: parent
        width: 190
        height: width
        visible: false
    }

    component: "reward_receive_controller"
    title: "You received"
    titleColor: Theme.green
    closable: false

    Hero {
        size: 210
        rays: true

        Prize { objectName: "m_crystals"; source: "art/pictures/coins_2" }
        Prize { objectName: "m_warp"; source: "art/pictures/warp_quick" }
        Prize { objectName: "m_multiplier"; source: "art/pictures/multiplier" }
        Prize { objectName: "m_power_crystals"; source: "art/icons/power_crystal"; width: 140 }
        Prize { objectName: "m_reality_crystals"; source: "art/icons/reality_crystal"; width: 140 }
        Prize {
            property int days: 1

            objectName: "m_time_warps_days"
            source: "art/pictures/warp_" + days + "d"

            Pill { textName: "m_time_warps_days_lable"; x: 4; y: 146; color: Theme.cyan; textSize: Theme.fontLarge }
        }
        Burst { anchors.fill: parent; count: 10; start: 70; reach: 124; size: 30; duration: 900 }
    }
    Label { objectName: "m_name"; width: parent.width; height: 44; size: Theme.fontTitle; color: Theme.textGold }
    Button { objectName: "m_ok"; anchors.horizontalCenter: parent.horizontalCenter; text: "Great!"; color: Theme.green }
}
