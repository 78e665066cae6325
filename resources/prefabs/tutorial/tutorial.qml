import QtQuick
import Mollarks

// It lies below the popups, so its filter never keeps the player from answering one.
Item {
    property string component: "tutorial"

    anchors.fill: parent
    visible: false

    component Filter: Blocker {
        property string component: "click_filter_helper"

        visible: false
    }

    Filter { objectName: "m_filter" }
    Item {
        property string component: "adaptive_rect"

        Coach { objectName: "m_coach" }
    }
    Lesson {
        objectName: "m_disasters_message"
        title: "What a disaster!"
        picture: "art/pictures/congrats"
        text: "Every mollark causes one tiny disaster. Yours makes all the socks in the city cling together. Dreadful!"
        first: ({ source: "worlds/0/icons/mollark_0", text: "Tap to run" })
        second: ({ source: "art/icons/energy", text: "Get energy" })
        answer: "Mwahaha!"
    }
    Lesson {
        objectName: "m_upgrade_message"
        title: "Bigger trouble"
        picture: "art/pictures/upgrades"
        text: "Level 2, and twice the energy from every run! Levels soon pay off, so buy them often."
        first: ({ source: "art/icons/arrow_up", text: "More levels" })
        second: ({ source: "art/icons/profit", text: "More energy" })
        answer: "More, please!"
    }
    Lesson {
        objectName: "m_levelup_hint"
        title: "Double trouble"
        picture: "art/pictures/speed_boost"
        text: "Hold on to your hats, city! Levels fill the green bar of a mollark. A full bar is a milestone, and a big leap in speed or power."
        first: ({ source: "art/icons/flag", text: "Fill the bar" })
        second: ({ source: "art/icons/speed", text: "Leap ahead" })
        answer: "Let's run!"
    }
    Filter { objectName: "m_popups_filter" }
    Hand {}
}
