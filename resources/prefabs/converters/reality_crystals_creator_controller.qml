import QtQuick
import Mollarks

Popup {
    component: "reality_crystals_creator_controller"
    title: "Serum Lab"
    titleColor: Theme.pink

    SerumLab { objectName: "m_converter" }
}
