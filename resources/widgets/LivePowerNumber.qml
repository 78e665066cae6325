import Mollarks

// A `LiveNumber` in the older format.
PowerNumber {
    property string m_type

    component: "value_with_power_updater_controller"
}
