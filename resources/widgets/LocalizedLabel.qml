import Mollarks

// Shows the string-table text of a key. m_case: 0 as it stands, 1 upper case, 2 lower case.
Label {
    property string component: "localized_text_helper"
    property string m_localization_id
    property int m_case: 0
    property string m_last_sign
}
