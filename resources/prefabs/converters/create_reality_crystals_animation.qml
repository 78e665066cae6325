import Mollarks

Conversion {
    component: "create_reality_crystals_animation"
    tint: Theme.pink
    caption: "Freshly brewed!"
    machine: "art/pictures/serum_lab"
    fuel: "sparkle"
    product: "reality_crystal"
}
