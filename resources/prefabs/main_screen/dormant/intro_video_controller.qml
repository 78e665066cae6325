import "../../boot"

Splash { component: "intro_video_controller" }
