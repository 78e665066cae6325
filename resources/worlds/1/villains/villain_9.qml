import Mollarks

Bait { picture: "worlds/1/villains/villain_9" }
