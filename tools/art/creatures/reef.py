"""The mollarks of the reef: troubles of the sea."""

from anatomy import (BILL, LASHES, OPEN_BEAK, PEAR, PERKED, SHELL, TALL, WORRY, Mollark, both_eyes, eyeball, eyes,
                     feathers, ground, lid, pupil, shades, shell, shell_bands, shell_spots, sky)
from props import CORAL, DROP, FISH, GOLD, HEART, KELP, LEAF, RED, STEEL, WOOD, bow_tie, bubble, jellyfish
from svg import (INK, THIN, WHITE, arc, box, circle, cord, dots, ellipse, fade, flat, glow, inked, line, merged, placed,
                 scallop, solid, sparkles, spiral, spokes, star, strewn)

SAND = "#f5d78f"
SWELL = "q8-7 16 0t16 0t16 0t16 0t16 0t16 0L"


def bubble_burp():
    pearl = solid(circle(0, 0, 6), "#bff4ff", THIN) + line(arc(0, 0, 3.2, 190, 270), WHITE, 1.6)
    snorkel = cord("M84 84Q60 90 59 66V38Q59 30 51 30", GOLD, 4) + solid(box(45, 25, 8, 10, 2), RED, THIN)
    mask = "M72 50H98Q106 50 106 60Q106 73 96 72Q90 72 87 68Q83 75 73 75Q63 74 63 61Q63 50 72 50Z"
    return Mollark(
        colour="#ff9ec4", bobble=pearl, feelers=PERKED, wing="",
        shell=shell(fade("#eafcff", "#8fe4ff", "#d3a8ff"), groove="#3f7fd0"),
        eyes=eyes(5.6, (2.4, -1)), beak=OPEN_BEAK,
        worn=snorkel + flat(mask, "#9ff0ff", 0.25) + cord(mask, "#22d3c5", 2.2, 1.5),
        while_awake=strewn(pearl, (115, 78, 0.7), (114, 45, 0.85)),
        backdrop=sky("#4fd8f0", "#1a7fd0") + ground(SAND, 104, 102, "Q60 96")
        + strewn(bubble(), (28, 32, 1.2), (42, 16, 0.7), (16, 48, 0.6), (106, 90, 0.8), (86, 12, 0.6)))


def kelp_tangle():
    colour = "#c9e850"
    weed = "#1fa860"
    fringe = solid("M52 52Q54 34 76 36Q98 36 102 52Q95 54 91 46Q88 54 82 47Q74 56 70 48"
                   "Q66 54 64 66Q60 76 63 84Q52 76 56 64Z", weed)
    wraps = cord("M17 56Q34 74 56 80M20 84Q40 92 60 96Q80 98 96 86", "#2fc97f", 4, 1.8)
    knot = strewn(solid(LEAF, "#2fc97f", THIN), (104, 86, 0.9, -15), (101, 94, 0.9, 50))
    return Mollark(
        colour=colour, feelers=(("M68 40C56 30 74 26 64 19", 62, 17), ("M84 40C98 34 82 28 89 23", 90, 21)),
        bobble=placed(solid(LEAF, "#2fc97f", THIN), 0, 0, 1, -60), tail="", wing="",
        behind=strewn(solid(KELP, weed), (26, 66, 0.85, -12), (42, 58, 0.95, -6)),
        shell=shell("#f0a050", pattern=shell_bands("#ffd29a", 6)),
        eyes=eyes(4.8, (-2.5, 3), over=lid(colour, 8)), worn=fringe + wraps + knot,
        backdrop=sky("#9ff0dc", "#1f9fa8") + glow(70, 40, 36, "#c9ffd9", 0.4)
        + strewn(flat(KELP, "#1f9f8f", 0.6), (106, 104, 1.5), (20, 102, 1.3), (90, 112, 2.2), (48, 116, 2.4))
        + ground("#0f6f75", 104) + placed(flat(FISH, "#ffb04f"), 108, 42, 0.7))


def ink_spill():
    colour, sepia = "#fff0d6", "#5a45d6"
    spill = solid("M14 62Q17 44 37 44Q52 44 58 58Q56 66 52 60Q48 54 46 62Q43 68 41 60Q38 53 33 58Q30 63 27 58"
                  "Q24 56 23 76Q19 82 17 76Z", sepia, THIN)
    pot = placed(solid("M-9 0V-12L-5-15V-19H5V-15L9-12V0Z", sepia, THIN) + flat(box(-6, -10, 12, 7, 1), WHITE), 21,
                 30, 1, 130)
    beret = (cord("M74 31l2-6", RED, 2.5, 1.8) + solid("M52 48Q48 32 74 30Q100 29 100 42Q84 42 62 52Z", RED))
    brush = (cord("M84 100L108 56", WOOD, 3, 1.8) + cord("M106 60L108 56", STEEL, 4, 1.8)
             + placed(solid(DROP, "#6a55e0", THIN), 111, 48, 1, 22))
    moustache = flat("M92 80Q84 79 80 84Q76 86 75 81Q72 91 82 90Q90 89 92 84Q96 90 103 88"
                     "Q109 85 106 80Q103 86 92 80Z", INK)
    return Mollark(
        colour=colour, belly=WHITE, figure=PEAR, feelers=(("M62 40Q58 28 51 25", 48, 23), TALL[1]),
        bobble=merged(scallop(0, 0, 4, 5), "#6a55e0", 2), behind=brush + pot,
        markings=line("M58 93Q76 98 94 92M66 99Q76 101 86 98", "#3f63d6", 2.6),
        shell=shell("#ffd9a0") + spill
        + strewn(solid(DROP, sepia, THIN), (27, 98, 0.7), (39, 104, 0.55)),
        tail="", eyes=eyes(4.8, (2, 2.5), over=lid("#e3c9f0", -4)), worn=moustache + beret,
        backdrop=sky("#8fe8e0", "#3fb0c4") + ground(sepia, 100, 104, "Q28 92 44 104T80 102Q98 96")
        + flat(star(28, 34, 11, 6, 7) + dots((42, 16, 3), (14, 52, 2.4), (106, 32, 4), (114, 80, 3), (72, 10, 2)),
               sepia, 0.7))


def jelly_jam():
    def signal(lamp):
        return inked(box(-6.5, -6.5, 13, 13, 3), "#39336e") + flat(circle(0, 0, 4), lamp)

    bell = (solid("M48 48Q48 22 76 22Q104 22 103 48Q98 54 93 48Q87 54 81 48"
                  "Q75 54 69 48Q63 54 58 48Q52 54 48 48Z", "#ff7fd4")
            + flat(dots((66, 33, 4), (82, 30, 2.6), (91, 38, 3.4), (76, 41, 2.2), (57, 42, 2)), "#ffd9f4"))
    stingers = cord("M24 84q-5 6 0 11M34 88q-5 6 0 11t0 9M45 90q-4 6 0 10t-1 9", "#ffb0e6", 2.6, 1.8)
    return Mollark(
        colour="#c9b0ff", feelers=(("M60 34Q54 26 48 26", 44, 25), ("M82 28L84 20", 85, 18)),
        bobble=signal("#ff4d5e"), other_bobble=signal("#4dff9a"), tail=stingers,
        shell=shell("#5fe8e0", scallop(*SHELL, 22, 13), shell_spots(WHITE), "#1f6f9e"),
        eyes=both_eyes(eyeball() + pupil(-3, 2, 3.2), eyeball() + pupil(-3, -2, 3.2)),
        worn=cord("M61 50q-4 7 0 12t-1 12M103 48q5 5 2 10t3 9", "#ffb0e6", 2.2, 1.6) + bell,
        backdrop=sky("#2a3fa8", "#4a1f8f") + glow(64, 64, 60, "#ff9ae6", 0.4)
        + strewn(jellyfish("#ff9ae6"), (22, 40, 0.8, -15), (110, 84, 0.8, 10), (64, 12, 0.6), (92, 104, 0.7))
        + strewn(jellyfish("#7ff0ff"), (112, 46, 0.7, 15), (16, 88, 0.6)))


def puffer_panic():
    pout = solid(ellipse(93, 79, 8, 8), "#ff7d6b", THIN) + flat(ellipse(94, 79, 3, 3.8), INK)
    fin = solid("M0 0L-15-9Q-20 0-15 9Z", "#38c9e8", THIN) + line("M-5-1L-14-4M-5 1L-14 4", INK, 1.3)
    return Mollark(
        colour="#ffc27a", belly="#fff7e0", figure=circle(70, 70, 34), feelers=TALL,
        bobble=solid(star(0, 0, 7.5, 4.5, 8), "#ff7d6b", THIN),
        behind=solid(star(70, 70, 46, 31, 15), "#fff0c9", THIN), tail=placed(fin, 40, 88, 1, -35),
        markings=flat(dots((62, 46, 2.4), (72, 42, 2), (84, 44, 2.4)), "#c9701f"),
        shell=solid(star(*SHELL, 29, 20, 12), "#fff0c9", THIN) + shell("#ff7d6b", circle(*SHELL, 22)),
        eyes=eyes(2.4, (1, 0), over=WORRY), beak=pout, sleeping_beak=pout, wing=placed(fin, 68, 90, 0.9, -15),
        while_awake=placed(solid(DROP, "#8fe8ff", THIN), 106, 36, 0.75, 35),
        backdrop=sky("#22c9b0", "#0f7f8f") + line(spokes(64, 64, 46, 60, 20), WHITE, 2, 0.3)
        + ground("#0b6075", 106) + strewn(line(CORAL, "#ff7f9e", 4.5), (100, 110, 0.7), (28, 112, 0.6)))


def shipwreck():
    helm = (cord(spokes(*SHELL, 20, 28, 8, 22), "#e0a860", 3.6) + solid(circle(*SHELL, 22), WOOD)
            + inked(circle(*SHELL, 16), "#f0c98a") + line(spiral(*SHELL, 13, 1.5), INK, 2.6))
    hat = (solid("M46 38Q56 42 60 31Q76 14 92 31Q96 42 107 37Q104 52 77 48Q50 53 46 38Z", "#3d3570")
           + line("M52 44Q60 48 77 45Q96 47 101 43", GOLD, 1.8) + line("M69 40L83 32M69 32L83 40", WHITE, 1.8)
           + flat(circle(76, 32, 4.6) + box(73.5, 34, 5, 4.5), WHITE)
           + flat(dots((74.2, 32, 1.2), (77.8, 32, 1.2)), INK))
    patch = line("M80 48L93 58", INK, 2.4) + solid(ellipse(94, 62, 7, 9.5), "#3d3570", THIN)
    hook_beak = (solid("M87 79H99Q97 88 89 85Z", "#c9c2dd", THIN)
                 + solid("M85 74Q90 66 101 70Q112 75 106 88Q103 79 87 80Z", "#ffe9b8", THIN))
    return Mollark(
        colour="#ff6a55", tail=feathers("#3f9fff"), belly=WHITE,
        bobble=solid(circle(0, 0, 5.5), GOLD, THIN) + line("M0-2V2", "#b9743c", 2),
        feelers=(("M62 40Q58 28 52 24", 50, 22), ("M88 40Q90 28 93 24", 94, 21)),
        markings=line("M68 89Q82 91 93 88M62 96Q74 98 87 95", "#2f5fd0", 3), shell=helm,
        eyes=eyes(5.4, (2.5, 0)), beak=patch + hook_beak, sleeping_beak=patch + hook_beak, worn=hat,
        backdrop=sky("#ffc96b", "#fff3c4", "#7fdcd6") + flat(circle(30, 36, 10), "#fff3c4")
        + placed(flat("M-10 14V-6L0-16L8 14ZM2-4L18-12L19-10L3-1Z", "#8f5a3f"), 104, 88)
        + ground("#1a6fa8", 98, 98, SWELL))


def iceberg():
    berg = "M12 74L17 52L24 54L33 24L43 40L48 36L60 64L56 86L38 96L20 90Z"
    facets = (flat("M33 27L42 42L47 40L57 64L46 58L36 46Z", "#7fcff5")
              + flat("M14 74L58 70L55 85L38 94L21 89Z", "#3f9fe8"))
    face = flat("M62 66Q60 48 74 48Q82 48 85 54Q90 46 97 50Q103 60 100 80Q96 99 72 101Q56 98 62 82Z", WHITE)
    cube = placed(solid(box(-5, -5, 10, 10, 2), "#c9f4ff", THIN) + line("M-2 0V-2H0", WHITE, 1.5), 0, 0, 1, 15)
    return Mollark(
        colour="#3a4a94", figure=PEAR, markings=face, bobble=cube, tail="",
        shell=solid(berg, "#dff8ff") + facets + line(spiral(36, 71, 16, 1.75), "#1f4fa0", 2.8),
        eyes=eyes(6.6, (-1, 1.5), over=WORRY), worn=placed(bow_tie(RED), 86, 91, 0.95, -8),
        backdrop=sky("#14306e", "#2f8fc4") + line("M18 42Q40 12 66 24T108 30", "#6fffc9", 9, 0.35)
        + flat(sparkles((112, 50, 3), (46, 12, 3)), WHITE) + flat("M98 98L106 72L111 82L115 78L118 98Z", "#bfeaff")
        + ground("#134f96", 96) + flat("M30 110L42 104H90L100 110L84 122H46Z", "#e6faff"))


def whirlpool():
    swirl = "".join(placed(solid("M0-20Q14-32 26-18Q16-20 16-10Z", "#e0fbff", THIN), *SHELL, 0.92,
                           60 * i) for i in range(6))
    cap = (solid("M61 40Q62 26 77 26T93 40Z", WHITE) + solid("M54 34Q77 41 100 34L96 48Q77 52 58 48Z", WHITE)
           + line("M59 43Q77 47 95 43", "#1f6fe0", 2.6))
    plug = (cord(dots((72, 92, 2.2), (78, 95, 2.2), (84, 96, 2.2), (90, 94, 2.2)), STEEL, 1.3, 1.2)
            + placed(solid("M-8-3H8L6 6H-6Z", RED, THIN) + solid(box(-10, -6, 20, 5, 2), RED, THIN), 98, 93, 1.05, -35))
    return Mollark(
        colour="#fff04f", feelers=TALL, bobble=merged(dots((-2, 1, 3.5), (3, 1, 3), (0, -3, 3)), "#e6faff", 2),
        shell=swirl + shell("#1f8fff", circle(*SHELL, 21), groove=WHITE), tail="",
        eyes=eyes(6, (1, -1), over=LASHES), beak=BILL, sleeping_beak=BILL, worn=cap, held=plug,
        backdrop=sky("#1fb0d6", "#14479e") + line(spiral(64, 64, 58, 3), "#9ff0ff", 6, 0.35)
        + strewn(flat(FISH, "#ff9f4f"), (34, 24, 0.75, -35), (112, 56, 0.7, 80), (36, 108, 0.7, 210)))


def tsunami():
    wave = "M36 92Q10 88 12 60Q14 28 42 24Q58 24 60 38Q50 32 44 40Q42 48 52 52Q62 60 60 72Q56 92 36 92Z"
    foam = merged(dots((24, 37, 4), (31, 30, 5), (40, 26, 5.5), (50, 27, 5), (57, 33, 4.5), (57, 40, 2.6)), WHITE, THIN)
    board = placed(solid("M0-36Q13-18 8 30H-8Q-13-18 0-36Z", "#ff5f7e") + line("M0-31V28", WHITE, 3), 101, 66, 1, 14)
    flower = inked(scallop(0, 0, 3.6, 5), "#ff7ac0", 1.6) + flat(circle(0, 0, 1.6), GOLD)
    pale_flower = inked(scallop(0, 0, 3.6, 5), WHITE, 1.6) + flat(circle(0, 0, 1.6), GOLD)
    quiff = solid("M62 46Q60 32 74 34Q82 26 98 32Q92 34 92 38L99 41Q88 50 62 46Z", "#ffe680", THIN)
    return Mollark(
        colour="#d98a52", feelers=(("M70 40Q68 28 70 18", 70, 15), ("M82 40Q84 28 90 22", 91, 20)),
        bobble=solid(star(0, 0, 8, 4), "#ff9f4f", THIN), behind=board, tail="", wing="",
        shell=solid(wave, "#1f7ff0") + line(spiral(35, 68, 17, 1.75), "#bff4ff", 3) + foam,
        eyes=shades("#2a2466"),
        worn=quiff + strewn(pale_flower, (66, 92), (82, 93), (96, 86)) + strewn(flower, (58, 89), (74, 94), (90, 90)),
        backdrop=sky("#6fdcff", "#fff0b8") + glow(96, 34, 20, WHITE) + ground("#2fb8e8", 88, 88, "Q40 74 64 90Q98 100")
        + ground("#1560c9", 102, 102, SWELL))


def kraken_hug():
    colour = "#b84fe0"
    arm = (solid("M-6 8C-20-6-2-16-8-26Q-14-30-16-24Q-22-34-10-37C8-38 4-16 4-12Q4-2 12 2Z", colour)
           + flat(dots((-6, -31, 1.6), (-2, -23, 1.8), (-4, -14, 2), (-5, -5, 2.2)), "#ffc9f0"))
    crown = (solid("M62 44L59 26L68 33L76 21L84 33L93 26L90 44Q76 40 62 44Z", GOLD)
             + flat(dots((76, 35, 2.6)), RED))
    return Mollark(
        colour=colour, belly="#f5a8f0",
        feelers=(("M64 44Q56 32 50 26", 48, 23), ("M86 44Q94 38 98 32", 100, 29)),
        bobble=placed(solid(HEART, RED, THIN), 0, 0, 0.9),
        behind=placed(arm, 34, 56, 0.8, -20, True) + placed(arm, 97, 85, 0.88, 21, True),
        tail=placed(arm, 46, 94, 0.8, -100, True), wing=placed(arm, 56, 88, 0.7, 105),
        shell=shell("#1fc9b0", pattern=shell_spots("#d6fff0")),
        eyes=both_eyes(eyeball() + placed(flat(HEART, "#f0286b"), 0.8, 0.5, 0.9)), worn=crown,
        backdrop=sky("#124a7a", "#081a42") + glow(64, 64, 58, "#3fe8d6", 0.5) + ground("#061233", 104, 102, "Q60 112")
        + strewn(flat(HEART, "#ff8fc0", 0.7), (72, 10, 0.5), (14, 52, 0.45, -20), (92, 112, 0.45, 20)))


MOLLARKS = (bubble_burp, kelp_tangle, ink_spill, jelly_jam, puffer_panic, shipwreck, iceberg, whirlpool, tsunami,
            kraken_hug)
