"""What all mollarks have in common. They face right in a box of 128 units."""

from dataclasses import dataclass

from props import AMBER
from svg import (INK, THIN, WHITE, arc, box, circle, cord, darker, dots, ellipse, fade, flat, inked, lighter, line,
                 merged, placed, point, polar, scallop, solid, spiral, star)

BODY = (70, 72)
SHELL = (37, 68)
SHELL_RADIUS = 23
NEAR_EYE = (75, 63)
FAR_EYE = (94, 62)
HIPS = ((54, 100), (72, 100))
LEG_HIP = (9, 2)

ROUND = circle(*BODY, 31)
FLUFFY = scallop(*BODY, 29.5, 15)
FRIZZY = star(*BODY, 35, 29.5, 20)
BOXY = box(39, 41, 62, 62, 18)
PEAR = "M74 38C94 38 100 54 102 74C104 94 90 103 68 103C46 103 36 94 38 78C40 60 52 38 74 38Z"

UPRIGHT = (("M68 44Q69 30 62 22", 61, 20), ("M82 45Q83 31 89 25", 90, 23))
SWEPT = (("M68 44Q66 28 52 25", 49, 24), ("M82 45Q84 26 73 18", 71, 17))
PERKED = (("M68 44Q62 28 68 19", 69, 17), ("M82 45Q84 33 95 30", 97, 29))
TALL = (("M67 44Q66 26 59 18", 58, 16), ("M83 45Q83 28 87 21", 88, 19))
KINKED = (("M68 44L63 36L68 31L60 22", 59, 20), ("M82 45L87 38L83 32L91 25", 92, 23))

BEAK = solid("M86 72Q93 67 109 75Q98 83 88 81Q84 77 86 72Z", AMBER, THIN) + line("M88 76Q96 78 105 75.5", INK, 1.4)
OPEN_BEAK = (solid("M84 75L103 76Q101 88 92 87Q85 85 84 75Z", AMBER, THIN)
             + flat("M87 77H99Q97 83.5 92 83Q88 82 87 77Z", "#a8204f")
             + solid("M83 73Q93 66 109 74Q95 82 83 73Z", AMBER, THIN))
BILL = (solid("M86 78H105Q104 86 92 85Q86 84 86 78Z", "#ff7d2e", THIN)
        + solid("M85 75Q90 67 97 72Q103 74 109 72Q113 79 100 80Q86 81 85 75Z", "#ff8f33", THIN))


def both_eyes(near, far=None):
    """Sets one eye, drawn round the origin, in both places; the far one is seen at a slant."""
    slanted = f'<g transform="scale(-0.78 0.92)">\n{near if far is None else far}</g>\n'
    return placed(slanted, *FAR_EYE) + placed(near, *NEAR_EYE)


def eyeball(white=WHITE):
    return inked(ellipse(0, 0, 9, 10.5), white)


def pupil(x=2, y=0.5, size=5.4, colour=INK):
    return flat(ellipse(x, y, size, size * 1.15), colour) + flat(circle(x + size / 3, y - size / 2, size / 2.7), WHITE)


def eyes(size=5.4, look=(2, 0.5), white=WHITE, over=""):
    """`over` is a lid, a brow or lashes, mirrored for the far eye."""
    ahead, rise = look
    far_pupil = placed(pupil(ahead, rise, size), 0, 0, mirrored=True)
    return both_eyes(eyeball(white) + pupil(ahead, rise, size) + over, eyeball(white) + far_pupil + over)


def lid(colour, slant=0):
    """A positive slant scowls, a negative one pleads."""
    outer, inner = (polar(0, 0, 1, angle) for angle in (195 + slant, -15 + slant))
    return inked(f"M{point(outer[0] * 9, outer[1] * 10.5)}A9 10.5 0 0 1 {point(inner[0] * 9, inner[1] * 10.5)}Z",
                 darker(colour, 0.15))


def closed_eyes(colour=INK):
    return both_eyes(line("M-7 0Q0 8 7 0", colour, 3))


def shades(tint):
    lens = inked("M-11-7H11Q12 10 0 10T-11-7Z", fade(tint, lighter(tint, 0.4)), 2.6) + line("M-6 3L0-4", WHITE, 2, 0.8)
    return line("M58 58L100 56", INK, 3) + both_eyes(lens)


SCOWL = line("M-9-12L9-5", INK, 4)
WORRY = line("M-8-12Q0-13 5-17", INK, 2.6)
LASHES = line("M-7-6L-12-9M-4-9L-7-13", INK, 2)


def shell(colour, outline=circle(*SHELL, SHELL_RADIUS), pattern="", groove=INK):
    return (solid(outline, colour) + pattern + line(spiral(*SHELL, 19, 2), groove, 2.8)
            + line(arc(*SHELL, 18.5, 205, 245), WHITE, 2.6, 0.8))


def shell_bands(colour, count=7):
    x, y = SHELL
    step = 360 / count
    return flat("".join(arc(x, y, 21.5, i * step, (i + 0.45) * step) + f"L{x} {y}Z" for i in range(count)), colour)


def shell_spots(colour):
    return flat(dots(*((*polar(*SHELL, 17.5 - i * 0.5, 300 - i * 38), 2.7 - i * 0.1) for i in range(9))), colour)


def feathers(colour):
    return solid("M46 98Q32 104 22 98Q28 97 29 94Q22 94 18 88L44 84Z", darker(colour, 0.1))


def leg():
    return cord("M9 4V21H19M9 21L5 22", AMBER, 3.4, 2)


@dataclass
class Mollark:
    """One creature, as layers from back to front. Those left as None follow its colour."""

    colour: str
    shell: str
    eyes: str
    bobble: str
    backdrop: str
    other_bobble: str = None
    feelers: tuple = UPRIGHT
    figure: str = ROUND
    belly: str = None
    tail: str = None
    wing: str = None
    behind: str = ""
    markings: str = ""
    sleeping_eyes: str = closed_eyes()
    beak: str = BEAK
    sleeping_beak: str = BEAK
    worn: str = ""
    held: str = ""
    while_awake: str = ""

    def awake(self):
        return self._with_face(self.eyes + self.beak) + self.while_awake

    def dozing(self):
        return self._with_face(self.sleeping_eyes + self.sleeping_beak)

    def standing(self):
        strides = zip(HIPS, (14, -12))
        legs = (placed(placed(leg(), -LEG_HIP[0], -LEG_HIP[1]), *hip, turn=turn) for hip, turn in strides)
        return "".join(legs) + self.awake()

    def avatar(self):
        return (placed(self.backdrop, 3, 3, 122 / 128) + line(circle(64, 64, 61.5), INK, 4)
                + placed(self.standing(), 9, 6, 0.86))

    def _with_face(self, face):
        tail = feathers(self.colour) if self.tail is None else self.tail
        return (self.behind + tail + self._feelers() + self._body() + self.shell + face + self.worn + self.held
                + self._wing())

    def _feelers(self):
        bobbles = (self.bobble, self.other_bobble or self.bobble)
        return "".join(cord(stalk, self.colour, 1.6, 1.6) + placed(bobble, x, y)
                       for (stalk, x, y), bobble in zip(self.feelers, bobbles))

    def _body(self):
        bib = flat("M60 99C62 84 82 76 97 82C92 97 76 105 60 99Z", self.belly or lighter(self.colour, 0.62))
        cheek = flat(ellipse(72, 78, 5.5, 3.4), "#ff5f8f", 0.6)
        shine = line(arc(*BODY, 26, 245, 272), WHITE, 2.6, 0.65)
        return merged(self.figure, self.colour) + bib + shine + self.markings + cheek

    def _wing(self):
        if self.wing is not None:
            return self.wing
        return solid("M68 87C66 81 57 83 47 89Q51 91 53 91L51 95C60 98 70 95 68 87Z", darker(self.colour, 0.1), THIN)


def sky(*colours):
    """The disc of a backdrop."""
    return flat(circle(64, 64, 64), fade(*colours))


def ground(paint, left, right=None, through="L"):
    """Fills a backdrop's disc below a line that runs from rim to rim, between two heights."""
    right = left if right is None else right
    start = point(64 - (64**2 - (left - 64)**2)**0.5, left)
    end = point(64 + (64**2 - (right - 64)**2)**0.5, right)
    return flat(f"M{start}{through} {end}A64 64 0 0 1 64 128A64 64 0 0 1 {start}Z", paint)
