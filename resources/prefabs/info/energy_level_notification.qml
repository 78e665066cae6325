import QtQuick

Toast { component: "energy_level_notification" }
