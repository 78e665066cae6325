pragma Singleton
import QtQuick

// Every colour and size of the game's screens. Sizes are units of a screen 540 wide.
QtObject {
    readonly property color ink: "#1b1240"
    readonly property color night: "#120b30"
    readonly property color well: "#190f45"
    readonly property color sheet: "#261869"
    readonly property color panel: "#3a2a85"
    readonly property color card: "#4a38a0"
    readonly property color rim: "#5d49c4"
    readonly property color alarmGround: "#fff0f2"
    readonly property color glass: "#b3150d38"

    // The rows of the second and third world, and of disasters upgraded with each crystal.
    readonly property color reefPanel: "#0f5d74"
    readonly property color dunesPanel: "#74342c"
    readonly property color serumPanel: "#6d2477"
    readonly property color powerPanel: "#1d449c"

    // Amber is "you can buy this", muted "not yet", cyan energy, red a badge or a danger,
    // green mutagen, progress and "go ahead", pink a gift, an offer or an ad to watch.
    readonly property color violet: "#7560f0"
    readonly property color amber: "#ffb63c"
    readonly property color muted: "#574c90"
    readonly property color cyan: "#129ddc"
    readonly property color green: "#16a864"
    readonly property color red: "#f5476b"
    readonly property color pink: "#d944a8"

    readonly property color text: "#ffffff"
    readonly property color textSoft: "#d2caff"
    readonly property color textOnAmber: "#3d2200"
    readonly property color textGold: "#ffd65c"
    readonly property color textEnergy: "#5ff0ff"
    readonly property color textMutagen: "#7dffc0"
    readonly property color textError: "#ff9aab"

    readonly property int fontTiny: 13
    readonly property int fontSmall: 15
    readonly property int fontBody: 18
    readonly property int fontLarge: 22
    readonly property int fontTitle: 27
    readonly property int fontHuge: 42

    readonly property real outline: 2.5
    readonly property int radius: 18
    readonly property int radiusLarge: 26
    readonly property int gap: 10
    readonly property int margin: 12
    readonly property int touch: 44
    readonly property int buttonHeight: 62
    // The ring that the tutorial's hand draws around its fingertip.
    readonly property int handRing: 96

    readonly property int columnWidth: 620
    readonly property int popupWidth: 468
    // Sliding windows fill the space between the balances and the bottom bar.
    readonly property int balancesHeight: 172
    readonly property int bottomBarHeight: 80

    // The pictures of the sprite tags in texts.
    readonly property var sprites: ({
        coin: "art/icons/coin",
        energy: "art/icons/energy_white",
        mutagen: "art/icons/mutagen",
        crypto_coin: "art/icons/power_crystal",
        super_serum: "art/icons/reality_crystal",
        multiplier: "art/icons/multiplier"
    })
}
