import QtQuick

CrystalInfo {
    component: "power_crystal_info_controller"
    title: "Energy Coins"
    picture: "art/pictures/concentrator"
    icon: "power_crystal"
    text: "The concentrator presses spare energy into Energy Coins. They buy upgrades that outlast every time travel."
}
