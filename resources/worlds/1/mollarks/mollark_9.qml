import Mollarks

Mollark { body: "worlds/1/mollarks/mollark_9" }
