import QtQuick
import Mollarks

Popup {
    id: popup

    component: "equivalent_controller"
    motion: "clip"
    title: "Equivalent"
    spacing: 10

    Row {
        spacing: 12

        Icon { name: "scales"; size: 60 }
        Paragraph { width: 340; height: 60; text: "What could you do with all the energy gathered in this run?"; horizontalAlignment: Text.AlignLeft }
    }
    ScrollList {
        objectName: "m_list"
        width: parent.width
        height: popup.height - 350

        Equivalent { picture: "firefly"; power: 2; m_previous_atoms_value: 0; name: "Light up a firefly" }
        Equivalent { picture: "light_bulb"; power: 4; m_previous_atoms_value: 1e2; name: "Burn a bulb all night" }
        Equivalent { picture: "toaster"; power: 6; m_previous_atoms_value: 1e4; name: "Toast a year of breakfasts" }
        Equivalent { picture: "tram"; power: 9; m_previous_atoms_value: 1e6; name: "Send a tram round the world" }
        Equivalent { picture: "lighthouse"; power: 13; m_previous_atoms_value: 1e9; name: "Outshine every lighthouse" }
        Equivalent { picture: "rocket"; power: 18; m_previous_atoms_value: 1e13; name: "Launch a rocket to the moon" }
        Equivalent { picture: "city"; power: 27; m_previous_atoms_value: 1e18; name: "Keep a city up past bedtime" }
        Equivalent { picture: "volcano"; power: 42; m_previous_atoms_value: 1e27; name: "Wake a grumpy volcano" }
        Equivalent { picture: "planet"; power: 66; m_previous_atoms_value: 1e42; name: "Spin a planet backwards" }
        Equivalent { picture: "sun"; power: 100; m_previous_atoms_value: 1e66; name: "Make the sun wear shades" }
        Equivalent { picture: "galaxy"; power: 180; m_previous_atoms_value: 1e100; name: "Stir a galaxy like tea" }
        Equivalent { picture: "universe"; power: 300; m_previous_atoms_value: 1e180; name: "Start a brand-new universe" }
    }
}
