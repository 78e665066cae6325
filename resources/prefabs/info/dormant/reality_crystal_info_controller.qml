import QtQuick

CrystalInfo {
    component: "reality_crystal_info_controller"
    title: "Super Serum"
    picture: "art/pictures/serum_lab"
    icon: "reality_crystal"
    text: "Super Serum is brewed from coins. One dose makes a mollark stronger for good."
}
