import QtQuick
import Mollarks

Popup {
    component: "energy_concentrator_controller"
    title: "Energy Concentrator"
    titleColor: Theme.cyan

    Concentrator { objectName: "m_converter" }
}
