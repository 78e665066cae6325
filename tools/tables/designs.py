"""The hand-picked numbers of the three worlds. Everything else in the tables is derived from them."""

from dataclasses import dataclass

MINUTE = 60
HOUR = 60 * MINUTE


@dataclass(frozen=True)
class Disaster:
    cost: float
    growth: float
    duration: float
    productivity: float
    manager_price: float


@dataclass(frozen=True)
class Design:
    """A "decade" is a factor of ten in price. Rewards are spelt as in the tables; "next_3" helps a neighbour."""

    disasters: list
    last_decade: int  # where the maximum levels end
    opening_milestones: dict  # level: reward, alike for every disaster
    later_milestones: list  # rewards, repeated up to the maximum level
    decades_per_milestone: float
    opening_goals: dict  # level: rewards
    later_goals: list  # rewards, repeated up to the lowest maximum level
    levels_per_goal: int
    decades_per_upgrade: float
    usual_upgrade: int  # the multiplier for a disaster that is neither ahead of the others nor behind
    waits: dict  # decade: seconds of income that an upgrade should cost there
    discount_decades: range  # the prices of the discount managers

    # These two mirror the game's rules.
    discount: float
    energy_per_squared_dark_energy: float


# Steady: something to buy every few hours, and a time travel or two a day.
MIDNIGHT_CITY = Design(
    disasters=[
        Disaster(3.5, 1.11, 1, 1, 400),
        Disaster(55, 1.19, 2, 5, 3500),
        Disaster(850, 1.18, 5, 28, 30e3),
        Disaster(13e3, 1.17, 10, 160, 300e3),
        Disaster(210e3, 1.16, 20, 950, 3e6),
        Disaster(3.4e6, 1.15, 45, 6e3, 35e6),
        Disaster(56e6, 1.14, 90, 40e3, 450e6),
        Disaster(950e6, 1.135, 180, 280e3, 6e9),
        Disaster(17e9, 1.13, 360, 2e6, 85e9),
        Disaster(320e9, 1.12, 720, 16e6, 1.2e12),
    ],
    last_decade=232,
    opening_milestones={15: "2s", 35: "2s", 60: "2", 90: "2s", 130: "2s", 175: "2s", 230: "2s"},
    later_milestones=["3", "2s", "4", "next_3", "3", "5", "2s", "4"],
    decades_per_milestone=4.6,
    opening_goals={
        1: ["5mc"], 20: ["2s"], 50: ["2", "1pc"], 100: ["2s", "5mc"], 150: ["2", "2pc"], 200: ["2s", "5mc"],
        300: ["3", "3pc"], 400: ["2s", "10mc"], 500: ["3", "4pc"], 650: ["3", "4pc"], 800: ["3", "5pc"],
        1000: ["4", "5pc"],
    },
    later_goals=[["3", "10mc"], ["2s"], ["5"]],
    levels_per_goal=175,
    decades_per_upgrade=0.85,
    usual_upgrade=7,
    waits={3: 30, 6: 2 * MINUTE, 9: 10 * MINUTE, 12: 14 * MINUTE, 15: HOUR, 20: 3 * HOUR, 60: 2.4 * HOUR},
    discount_decades=range(38, 138, 10),
    discount=0.00001,
    energy_per_squared_dark_energy=4e11 / 9,
)

# Tidal: long cycles that suit a visit or two a day, and prices that ebb and flow.
RASCAL_REEF = Design(
    disasters=[
        Disaster(6, 1.13, 2, 1.5, 300),
        Disaster(90, 1.12, 6, 7, 4e3),
        Disaster(1600, 1.14, 15, 48, 45e3),
        Disaster(30e3, 1.16, 40, 340, 600e3),
        Disaster(600e3, 1.18, 90, 2600, 8e6),
        Disaster(12e6, 1.17, 200, 19e3, 120e6),
        Disaster(260e6, 1.15, 420, 150e3, 2e9),
        Disaster(6e9, 1.13, 900, 1.2e6, 35e9),
        Disaster(140e9, 1.12, 1800, 10e6, 600e9),
        Disaster(3.5e12, 1.14, 3600, 95e6, 12e12),
    ],
    last_decade=220,
    opening_milestones={20: "2", 40: "2s", 80: "3", 120: "2s", 180: "2s", 240: "3s"},
    later_milestones=["next_4", "2s", "6", "next_4", "3s", "5"],
    decades_per_milestone=5.6,
    opening_goals={
        1: ["5mc", "1pc"], 30: ["2"], 60: ["2s", "2pc"], 120: ["2s", "5mc"], 180: ["2", "3pc"], 240: ["2s", "5mc"],
        360: ["3", "4pc"], 480: ["2s", "10mc"], 600: ["4", "5pc"], 780: ["4", "5pc"], 960: ["4", "5pc"],
    },
    later_goals=[["6"], ["2s", "15mc"]],
    levels_per_goal=180,
    decades_per_upgrade=0.9,
    usual_upgrade=6,
    waits={3: 45, 6: 3 * MINUTE, 9: 12 * MINUTE, 12: 40 * MINUTE, 15: 1.5 * HOUR}
    | {decade: 4 * HOUR for decade in range(28, 230, 24)}
    | {decade: 1.4 * HOUR for decade in range(40, 230, 24)},
    discount_decades=range(8, 28, 2),
    discount=0.75,
    energy_per_squared_dark_energy=4e11 / 9,
)

# A space flight: a quick launch, a long coast with rare, big leaps, and an ever faster fall to the end.
STARDUST_DUNES = Design(
    disasters=[
        Disaster(8, 1.19, 0.75, 4, 250),
        Disaster(180, 1.18, 1.5, 30, 5e3),
        Disaster(4500, 1.17, 3, 260, 90e3),
        Disaster(120e3, 1.16, 6, 2400, 1.8e6),
        Disaster(3.6e6, 1.15, 12, 25e3, 40e6),
        Disaster(110e6, 1.14, 25, 270e3, 1e9),
        Disaster(4e9, 1.13, 50, 3.2e6, 30e9),
        Disaster(150e9, 1.125, 100, 42e6, 900e9),
        Disaster(6e12, 1.12, 200, 600e6, 30e12),
        Disaster(280e12, 1.11, 400, 10e9, 1e15),
    ],
    last_decade=250,
    opening_milestones={10: "2", 30: "2s", 70: "3", 120: "2s", 180: "3s", 250: "3s"},
    later_milestones=["8", "next_5", "6", "3s", "12"],
    decades_per_milestone=7,
    opening_goals={
        1: ["5mc"], 25: ["2s"], 75: ["2", "2pc"], 150: ["2s", "5mc"], 250: ["3", "2pc"], 350: ["2s"],
        500: ["4", "3pc"], 650: ["4", "5mc"], 800: ["5", "3pc"],
    },
    later_goals=[["5"], ["8", "10mc"], ["2s"]],
    levels_per_goal=200,
    decades_per_upgrade=1.15,
    usual_upgrade=12,
    waits={3: 15, 6: 45, 9: 3 * MINUTE, 12: 15 * MINUTE, 18: 2 * HOUR,
           26: 5 * HOUR, 80: 5 * HOUR, 130: 2 * HOUR, 250: 0.75 * HOUR},
    discount_decades=range(0),
    discount=1,
    energy_per_squared_dark_energy=1e11 / 9,
)

DESIGNS = [MIDNIGHT_CITY, RASCAL_REEF, STARDUST_DUNES]
