import QtQuick
import QtQuick.Layouts
import Mollarks
import "../main_screen"

Sheet {
    component: "boosters_controller"
    title: "Boosters"
    subtitle: "Skip ahead, or earn more for good"
    picture: "art/pictures/speed_boost"

    RowLayout {
        id: balances

        width: parent.width
        spacing: Theme.gap

        Balance { objectName: "m_permanent_multipliers_button"; currency: "permanent_multiplier"; leadsToMore: false }
        Balance { objectName: "m_crystals_multipliers_button"; currency: "coins" }
    }
    ScrollList {
        objectName: "m_scroll"
        anchors.fill: parent
        anchors.topMargin: balances.height + 2

        ShopList { bottomPadding: Theme.margin }
    }
}
