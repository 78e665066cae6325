import Mollarks

Mollark { body: "worlds/2/mollarks/mollark_6" }
