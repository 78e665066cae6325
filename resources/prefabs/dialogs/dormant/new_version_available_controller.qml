Update { component: "new_version_available_controller"; closable: false }
