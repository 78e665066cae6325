import QtQuick
import Mollarks

Notice {
    component: "restart_app_required_popup"
    title: "Restart needed"
    picture: "art/pictures/restart"
    text: "All done! The game closes now. Open it again to play on."
    buttonText: "Close the game"
}
