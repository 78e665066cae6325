"""Small things that several pictures share, each drawn round the origin."""

from svg import INK, THIN, WHITE, arc, box, circle, dots, ellipse, fade, flat, inked, line, solid, spokes

RED = "#ff4d5e"
GOLD = "#ffd23f"
AMBER = "#ffab2e"
WOOD = "#b9743c"
STEEL = "#b4bfdc"
FIRE = fade("#ff4d3d", "#ff9326", "#ffc531")

BOLT = "M2-10L-6 2H-1L-3 10L6-3H1Z"
DROP = "M0-8C3-3 6 0 6 3A6 5.6 0 0 1-6 3C-6 0-3-3 0-8Z"
FLAME = "M1-12C2-6 8-4 8 2A8 7 0 0 1-8 2C-8-1-6-3-5-6L-3-3C-3-7-2-9 1-12Z"
HEART = "M0 7C-11 0-8-8-3-7Q-1-6.5 0-4Q1-6.5 3-7C8-8 11 0 0 7Z"
LEAF = "M-8 0Q0-8 8 0Q0 8-8 0Z"
CRESCENT = "M2-8A8 8 0 1 0 8 3A7 7 0 0 1 2-8Z"
CLOUD = "M-13 6A5.5 5.5 0 0 1-11-4A8 8 0 0 1 4-6A6 6 0 0 1 12-1A4 4 0 0 1 13 6Z"
FISH = "M9 0Q2-8-5-1L-10-5V5L-5 1Q2 8 9 0Z"
PINE = "M0-24L7-13H4L10-3H6L12 7H-12L-6-3H-10L-4-13H-7Z"
ROCK = "M-7-2L-3-7L4-6L8 0L4 6L-5 5Z"
KELP = "M-2 0C-10-10 2-16-4-26C-8-33-2-38 1-44C1-36 8-32 5-24C2-16 11-10 3 0Z"
CORAL = "M0 0V-24M0-7Q-10-8-10-19M0-12Q9-12 9-22M-9-13L-15-15M7-14L14-15"


def ball(colour, radius=5):
    return solid(circle(0, 0, radius), colour, THIN) + flat(circle(-radius / 3, -radius / 3, radius / 4), WHITE)


def flame():
    return inked(FLAME, FIRE) + flat("M0-2Q5 3 3 5.5Q0 8-3 5.5Q-5 3 0-2Z", "#fff3a8")


def bubble(rim=WHITE):
    return (flat(circle(0, 0, 6), "#d6fbff", 0.35) + line(circle(0, 0, 6), rim, 1.5)
            + line(arc(0, 0, 3.4, 190, 260), WHITE, 1.4))


def snowflake():
    return spokes(0, 0, 0, 6, 6, 30)


def jellyfish(colour):
    return (line("M-5 1q-2 4 0 7t0 6M0 1q-2 4 0 8t0 8M5 1q-2 4 0 7t0 6", colour, 1.6)
            + flat("M-9 2A9 10 0 0 1 9 2Z", colour))


def saucer():
    return (solid("M-9-2A9 10 0 0 1 9-2Z", "#8ef0ff", THIN) + solid(ellipse(0, 1, 20, 6), STEEL, THIN)
            + flat(dots((-11, 1, 1.8), (0, 3, 1.8), (11, 1, 1.8)), RED))


def car(colour):
    return (solid("M-14 4V-1L-9-3L-6-9H5L9-3L14-1V4Z", colour, THIN) + flat("M-6-3L-4.5-7H4L6-3Z", "#c9f4ff")
            + inked(dots((-7, 5, 3), (7, 5, 3)), WHITE))


def house(wall, roof):
    return (solid(box(-8, -12, 16, 13), wall, THIN) + solid("M-11-11L0-21L11-11Z", roof, THIN)
            + flat(box(-2.5, -7, 5, 7), INK))


def bow_tie(colour):
    return solid("M0 0L-10-6V6ZM0 0L10-6V6Z", colour, THIN) + inked(circle(0, 0, 2.6), colour, 1.8)


def ringed(planet, radius, colour, width):
    """Threads a planet drawn round the origin through a ring."""
    reach, depth = radius * 1.75, radius * 0.42
    near_half = f"M{-reach:g} 0A{reach:g} {depth:g} 0 0 0 {reach:g} 0"
    return line(ellipse(0, 0, reach, depth), colour, width) + planet + line(near_half, colour, width)
