import Mollarks

Mollark { body: "worlds/0/mollarks/mollark_1" }
