import QtQuick
import Mollarks

// The balance of one currency, a way to more of it, and the two offers that it pays for.
Well {
    id: offers

    property string currency
    property alias moreName: more.objectName
    property alias smallName: small.objectName
    property alias largeName: large.objectName

    component Offer: PriceButton {
        id: offer

        affordable: false
        x: 10
        width: parent.width - 20
        height: 90

        Label { objectName: "m_amount"; y: 3; width: parent.width; height: 40; size: Theme.fontTitle; spriteSize: 34; color: offer.textColor }
        Well {
            x: 12
            y: 45
            width: parent.width - 24
            height: 32
            radius: height / 2
            color: Theme.glass

            Label { text: "for"; x: parent.width / 2 - 44; height: parent.height; size: Theme.fontSmall; color: Theme.textSoft }
            Label { objectName: "m_price"; x: parent.width / 2 - 16; height: parent.height; spriteSize: 24; horizontalAlignment: Text.AlignLeft }
        }
    }

    width: (parent.width - parent.spacing) / 2
    height: large.y + large.height + 10

    Label {
        property string component: "global_value_text_controller"
        property string m_type: offers.currency

        x: 14
        y: 8
        width: more.x - x - 4
        height: 48
        size: Theme.fontLarge
        spriteSize: 32
        horizontalAlignment: Text.AlignLeft
    }
    RoundButton { id: more; x: parent.width - width - 10; y: 8; color: Theme.green; icon: "plus"; iconSize: 22 }
    Offer { id: small; y: 66 }
    Offer { id: large; y: small.y + small.height + 8 }
}
