import QtQuick
import Mollarks
import ".."

// A boost that is free once in a while and otherwise paid with coins.
TimedBoostPopup {
    motion: "clip"

    ButtonRow {
        Button { objectName: "m_free_boost_button"; textName: "m_free_remaining"; width: 256; color: Theme.green }
        Button { objectName: "m_use_crystals_button"; textName: "m_crystals_price"; width: 140; icon: "coin"; color: Theme.amber }
    }
}
