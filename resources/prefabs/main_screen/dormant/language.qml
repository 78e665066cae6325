import QtQuick
import Mollarks

Popup {
    component: "language"
    motion: "clip"
    title: "Language / Язык"
    picture: "art/icons/globe"
    pictureSize: 120

    ButtonRow {
        Button { objectName: "m_english"; width: parent.buttonWidth; text: "English" }
        Button { objectName: "m_russian"; width: parent.buttonWidth; text: "Русский" }
    }
}
