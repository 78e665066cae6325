import Mollarks

Bait { picture: "worlds/0/villains/villain_5" }
