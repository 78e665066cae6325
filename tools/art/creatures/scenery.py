"""The worlds themselves: the picture behind the main screen and a postcard of each."""

import random

from props import CLOUD, CORAL, FISH, GOLD, KELP, ROCK, bubble, jellyfish, ringed, saucer
from svg import (INK, WHITE, box, circle, dots, ellipse, fade, fading, flat, glow, lighter, line, placed, sparkles,
                 strewn)

WIDTH, HEIGHT = 720, 1170
HORIZON = 250
POSTCARD = (480, 200)


def _specks(seed, count, left, top, right, bottom, size=1.6):
    chance = random.Random(seed).uniform
    return dots(*((chance(left, right), chance(top, bottom), chance(size / 2, size)) for _ in range(count)))


def _depths(*colours):
    """The ground under the rows. It melts into the foot of the skyline, which has its first colour."""
    return flat(box(0, HORIZON - 1, WIDTH, HEIGHT - HORIZON + 1), fade(*colours))


def _towers(seed, colour, lowest, highest, window, foot=HORIZON):
    """A row of houses that stays low in the middle, where the counters are."""
    chance = random.Random(seed)
    walls, windows, x = "", "", 0
    while x < WIDTH:
        width = min(chance.randrange(28, 52, 6), WIDTH - x)
        top = foot - lowest - round((highest - lowest) * min(1, abs(x - 340) / 260) * chance.uniform(0.45, 1))
        middle = x + width / 2
        walls += box(x, top, width, foot - top) + chance.choice((
            box(middle - 1, top - 16, 2, 17), box(x + 6, top - 7, width - 12, 8), "",
            f"M{x} {top + 1}L{middle:g} {top - 14}L{x + width} {top + 1}Z"))
        windows += "".join(box(across, down, 4, 6) for across in range(x + 6, x + width - 6, 9)
                           for down in range(top + 8, foot - 8, 13) if chance.random() < 0.33)
        x += width
    return flat(walls, colour) + flat(windows, window, 0.8)


def city_skyline():
    moon = (glow(0, 0, 80, "#ffd9c2", 0.5) + flat(circle(0, 0, 33), fade("#fff6dc", "#ffd7a8"))
            + flat(dots((-11, -9, 7), (12, 8, 5), (-4, 17, 3.5), (12, -15, 3)), "#efbf9a", 0.7))
    clock_tower = (flat("M-14 130V0H-18L0-34L18 0H14V130Z", "#2a1a66") + flat(circle(0, 16, 9), "#ffe9a3")
                   + line("M0 10V16L4 19", INK, 1.6))
    return (flat(box(0, 0, WIDTH, HORIZON), fade("#1d1260", "#3d1f82", "#7a3399", "#e060ae"))
            + flat(_specks(1, 70, 4, 4, 716, 160), WHITE, 0.7)
            + flat(sparkles((196, 84, 6), (508, 76, 5), (60, 60, 6), (668, 50, 5)), "#ffeec9")
            + placed(moon, 566, 116)
            + strewn(flat(CLOUD, "#9a4fb8"), (604, 146, 2.4), (96, 104, 2.8), (190, 138, 1.7), (690, 100, 1.8))
            + _towers(4, "#5b2c94", 56, 122, "#d987d6") + placed(clock_tower, 142, 120)
            + _towers(9, "#2a1a66", 30, 90, GOLD))


def city_ground():
    street = _towers(5, "#1f1550", 70, 210, "#4a3590", HEIGHT)
    return _depths("#2a1a66", "#1f1450", "#140d36") + flat(_specks(2, 60, 4, 280, 716, 960, 2), "#8f74e8", 0.3) + street


def reef_skyline():
    sunbeams = "M96 0H140L70 240H0ZM178 0H204L176 240H124ZM500 0H532L590 240H528ZM566 0H620L720 220V240H640Z"
    ripples = "M0 0H720V12" + "q-22 12-45 0" * 16 + "Z"
    wreck = (flat("M-52-14H22L28-26H56L44 16H-36ZM-8-14V-72H-4V-14ZM-28-60H16V-57H-28ZM-24-56H12Q4-42 12-28L0-33L-8-26"
                  "L-22-30Q-30-42-24-56Z", "#0d7688") + flat(dots((-24, -2, 3), (-6, -2, 3), (12, -2, 3)), "#6fe3dc"))
    far_reef = ("M0 250V150Q30 128 58 156Q96 140 120 178Q190 170 250 204Q360 186 460 204"
                "Q540 176 620 180Q670 132 720 150V250Z")
    near_reef = "M0 250V196Q60 176 130 198Q220 226 360 226T590 204Q660 180 720 198V250Z"
    return (flat(box(0, 0, WIDTH, HORIZON), fade("#1fb9bd", "#0f8fa6", "#0e87a0", "#3fd0c4"))
            + glow(360, 110, 200, "#075278", 0.8) + fading(sunbeams, "#eaffd9", 0.5) + flat(ripples, "#c9fff0", 0.5)
            + flat(far_reef, "#12909e") + placed(wreck, 566, 170, 1, -12)
            + strewn(flat(KELP, "#2fc97f"), (100, 200, 2.3), (124, 206, 1.6, 8), (28, 196, 2), (626, 204, 2.1, -4),
                     (694, 200, 2.4))
            + strewn(line(CORAL, "#ff7f9e", 5), (166, 212, 1.9), (660, 196, 1.7), (440, 228, 1.1))
            + strewn(line(CORAL, "#ffbe55", 5), (62, 192, 1.6), (506, 222, 1.6), (262, 228, 1.2))
            + flat(near_reef, "#08566b")
            + strewn(flat(FISH, "#ffd95c"), (150, 98, 1.2), (176, 114, 0.9), (146, 126, 1), (184, 88, 0.7))
            + strewn(jellyfish("#ffc2ea"), (596, 88, 1.6, 12), (548, 84, 0.9, -10))
            + strewn(bubble(), (110, 78, 0.9), (100, 58, 0.6), (52, 90, 1.3), (660, 70, 1.2), (674, 46, 0.7)))


def reef_ground():
    weeds = ((x, HEIGHT, 3 + x % 3) for x in range(20, WIDTH, 85))
    shoal = ((40 + i * 197 % 650, 330 + i * 47, 1.4) for i in range(14))
    return (_depths("#08566b", "#063c54", "#04223a") + line(_specks(3, 50, 8, 280, 712, 1100, 6), "#4fd6d6", 1.2, 0.2)
            + strewn(flat(FISH, "#0f6f85", 0.6), *shoal) + strewn(flat(KELP, "#08455a"), *weeds))


def desert_skyline():
    globe = (flat(circle(0, 0, 42), fade("#ffe9b0", "#f5a04f", "#c9573f"))
             + line("M-36-17Q0-9 36-17M-39 6Q0 15 39 6M-29 26Q0 32 29 26", "#c9573f", 4, 0.45))
    far_mesas = ("M0 250V150H34L46 186H84L98 132H146L156 166H176L192 204H300L310 190H350L362 206H500L516 172"
                 "H556L568 196H620L636 138H690L702 170H720V250Z")
    dunes = "M0 250V206Q90 176 200 210T420 214T600 206T720 196V250Z"
    near_dunes = "M0 250V226Q120 204 260 230T520 228T720 222V250Z"
    cactus = (line("M0 0V-34M0-10Q-12-10-12-24M0-16Q11-16 11-28", "#57201f", 6)
              + flat(dots((0, -38, 4), (-12, -28, 3), (11, -32, 3)), "#7dffd0"))
    return (flat(box(0, 0, WIDTH, HORIZON), fade("#3d1226", "#7a2430", "#c4502c", "#ffc14f"))
            + flat(_specks(6, 50, 4, 4, 716, 120), "#ffe9c2", 0.7)
            + flat(sparkles((206, 80, 6), (60, 50, 5), (490, 72, 4)), "#ffe9c2")
            + glow(570, 116, 100, "#ffb45c", 0.4) + placed(ringed(globe, 42, "#ffe2a0", 7), 570, 116, 0.92, -20)
            + flat(circle(128, 88, 15), fade("#ffe4d1", "#e88f78"))
            + flat(dots((123, 84, 3.5), (134, 93, 2.4)), "#d17a68")
            + fading("M180 120H192L208 180H164Z", "#b8ffdf", 0.7) + placed(saucer(), 186, 116, 0.8, -6)
            + flat(far_mesas, "#a83e2a") + flat(dunes, fade("#f0a03c", "#b8542a"))
            + strewn(cactus, (118, 220, 1.3), (604, 226, 1.2), (40, 222, 0.9), (680, 222, 1))
            + flat(near_dunes, "#6b2820"))


def desert_ground():
    strata = "".join(f"M0 {y}q90 {-14 - y % 17} 180 0t180 0t180 0t180 0" for y in range(320, HEIGHT, 75))
    stones = ((20 + i * 263 % 680, 300 + i * 41, 1 + i % 3 * 0.5, i * 50) for i in range(21))
    return (_depths("#6b2820", "#471a1c", "#260e17") + line(strata, "#d9803c", 3, 0.12)
            + strewn(flat(ROCK, "#b85c34", 0.22), *stones) + flat(_specks(7, 60, 4, 280, 716, 1160, 2), GOLD, 0.25))


def postcard(skyline, ground_colour, residents):
    """The whole skyline in a frame, with three of the world's mollarks in front."""
    width, height = POSTCARD
    inset = 10
    view = placed(skyline + flat(box(0, HORIZON - 2, WIDTH, 34), ground_colour), inset, inset,
                  (width - 2 * inset) / WIDTH)
    places = ((92, 88, 0.75), (290, 88, 0.75), (176, 56, 1))
    crowd = "".join(flat(ellipse(x + 64 * scale, y + 123 * scale, 34 * scale, 4), INK, 0.4)
                    + placed(mollark.standing(), x, y, scale) for mollark, (x, y, scale) in zip(residents, places))
    # The frame is wide enough to hide the view's square corners.
    frame = box(8, 8, width - 16, height - 16, 16)
    return view + line(frame, INK, 15) + line(frame, lighter(ground_colour, 0.85), 7) + crowd
