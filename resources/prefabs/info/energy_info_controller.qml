import QtQuick
import Mollarks

Popup {
    component: "energy_info_controller"
    motion: "clip"
    title: "Energy"
    picture: "art/pictures/energy"
    pictureSize: 140
    rays: true
    spacing: 8

    Paragraph { text: "Every mollark on a wheel stirs up a disaster, and every disaster leaves energy behind."; color: Theme.text; bottomPadding: 6 }
    Fact { icon: "energy"; heading: "Make it"; text: "Tap a mollark to run one lap. Each level makes the lap worth more." }
    Fact { icon: "arrow_up"; heading: "Spend it"; text: "Energy buys levels, new disasters, upgrades and villains." }
    Fact { icon: "villain"; heading: "Leave it running"; text: "A villain keeps its mollark running, even while you are away." }
    Fact { icon: "mutagen"; heading: "Trade it for mutagen"; text: "Time travel starts you over with mutagen, which lifts every profit." }
}
