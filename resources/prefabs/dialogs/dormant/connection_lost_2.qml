ConnectionLost { component: "connection_lost_2" }
