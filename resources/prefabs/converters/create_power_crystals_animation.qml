import Mollarks

Conversion {
    component: "create_power_crystals_animation"
    tint: Theme.cyan
    caption: "Concentrated!"
    machine: "art/pictures/concentrator"
    fuel: "energy"
    product: "power_crystal"
}
