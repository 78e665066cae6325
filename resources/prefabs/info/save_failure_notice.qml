import QtQuick
import Mollarks

// Disabled, so that every tap goes through to the balances beneath it.
Toast { component: "save_failure_notice"; tint: Theme.red; icon: "warning"; festive: false; enabled: false }
