import Mollarks

BoosterRow {
    component: "multiplier_shop_item"
    picture: "art/pictures/multiplier"
    tagColor: Theme.pink
}
