Update { component: "update_app" }
