import Mollarks

Bait { picture: "worlds/2/villains/villain_0" }
