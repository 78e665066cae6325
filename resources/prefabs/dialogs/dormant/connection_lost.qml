ConnectionLost { component: "connection_lost" }
