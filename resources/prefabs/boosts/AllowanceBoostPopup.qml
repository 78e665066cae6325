import QtQuick
import Mollarks

// A boost for an ad. `otherPayment` stands beside the ad button.
TimedBoostPopup {
    property alias otherPayment: payments.data

    ButtonRow {
        id: payments

        layoutDirection: Qt.RightToLeft

        AdButton { objectName: "m_show_ad_button"; textName: "m_button_text"; width: 256 }
    }
    Paragraph { objectName: "m_num_remain_text"; size: Theme.fontSmall }
}
