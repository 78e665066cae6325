"""The pictures that belong to no world: the wheel, the snore and the logo."""

from anatomy import pupil
from props import AMBER, BOLT, GOLD, ball
from svg import (INK, WHITE, arc, circle, cord, dots, fade, flat, inked, line, placed, polar, solid, sparkles, spiral,
                 spokes, strewn)

# Centre lines of the logo's letters, with their place and tilt. The O is a mollark.
LETTERS = (
    ("M-25 30V-30L0 8L25-30V30", 48, 96, -5),
    ("M-12-27V27H14", 182, 96, -3),
    ("M-12-27V27H14", 228, 99, 3),
    ("M-20 27L0-27L20 27M-12 13H12", 282, 95, -2),
    ("M-14 27V-27H0A15 15 0 0 1 0 3H-14M1 4L16 27", 338, 98, 3),
    ("M-14-27V27M15-27L-12 2M-3-5L16 27", 391, 95, -3),
    ("M13-23C-2-33-17-24-14-12C-11-1 13 0 14 13C15 27-3 32-15 22", 443, 98, 4),
)


def wheel():
    rivets = dots(*((*polar(64, 64, 58.5, 45 * i), 1.7) for i in range(8)))
    return (line(spokes(64, 64, 0, 54, 8), WHITE, 1.6, 0.16) + cord(circle(64, 64, 58.5), "#e6dfff", 6.4, 2.2)
            + line(circle(64, 64, 56.2), "#b9abf0", 1.8) + flat(rivets, INK))


def snore():
    return strewn(cord("M-10-11H10L-10 11H10", WHITE, 6.5, 4), (22, 104, 0.9, -10), (54, 72, 1.25, 6),
                  (96, 34, 1.6, -8))


def _shell_letter():
    feelers = "".join(cord(stalk, GOLD, 3.5, 3.5) + placed(ball("#ff7ac0"), x, y, 1.7)
                      for stalk, x, y in (("M-6-30Q-6-52-18-62", -20, -64), ("M12-30Q12-50 24-58", 26, -60)))
    eye = inked(circle(0, 0, 10), WHITE, 3.5) + pupil(1.5, 0.5, 5.2)
    return (feelers + inked(circle(0, 7, 34), INK, 9) + solid(circle(0, 0, 35), "#3cc3ff", 6)
            + line(spiral(0, 1, 28), INK, 5) + line(arc(0, 0, 27, 170, 215), WHITE, 4, 0.8)
            + strewn(eye, (-8, -33), (14, -32)))


def logo():
    def layer(colour, width, drop):
        return "".join(placed(line(letter, colour, width), x, y + drop, turn=tilt) for letter, x, y, tilt in LETTERS)

    return (layer(INK, 31, 8) + layer(INK, 31, 0) + layer("#e8741a", 19, 4) + layer(AMBER, 19, 0) + layer(GOLD, 13, -2)
            + layer("#fff2b0", 4, -4) + placed(_shell_letter(), 122, 96)
            + placed(inked(BOLT, fade("#b8f8ff", "#22c8ff"), 1.8), 418, 28, 2, 14)
            + flat(sparkles((212, 36, 9), (236, 24, 5), (384, 34, 6), (36, 30, 7)), WHITE))
