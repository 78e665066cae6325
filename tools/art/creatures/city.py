"""The mollarks of the night city: weather and street mishaps."""

from anatomy import (BOXY, FLUFFY, FRIZZY, KINKED, LASHES, OPEN_BEAK, PEAR, PERKED, SCOWL, SHELL, SWEPT, TALL, Mollark,
                     both_eyes, closed_eyes, eyeball, eyes, ground, lid, shell, shell_bands, shell_spots, sky)
from props import BOLT, CLOUD, DROP, FIRE, GOLD, LEAF, PINE, RED, ROCK, STEEL, WOOD, ball, car, flame, house, snowflake
from svg import (INK, THIN, WHITE, box, circle, cord, dots, ellipse, fade, flat, glow, inked, line, placed, rays,
                 scallop, solid, sparkles, spiral, star, strewn)

ROOFTOPS = "L14 92V74H26V88H36V98H88V84H98V68H110V90H118L"


def static_cling():
    sock = (solid("M-6-16H7V4Q7 10 1 12L-9 15Q-16 14-14 8L-6 3Z", WHITE, THIN)
            + flat(box(-5, -12, 11, 3.5) + box(-5, -5, 11, 3.5) + "M-13 8.5L-10 7L-7 13Q-14 15-13 8.5Z", RED))
    return Mollark(
        colour="#ffd447", figure=FRIZZY, feelers=KINKED, bobble=ball("#5ff0ff", 5.5),
        shell=shell("#3cc3ff", pattern=shell_spots("#d9f8ff")) + placed(sock, 33, 40, 0.95, -32),
        eyes=eyes(), beak=OPEN_BEAK,
        while_awake=cord("M66 19L72 13L75 23L81 15L85 21", "#fff59e", 2.2, 1.5)
        + placed(solid(BOLT, GOLD, THIN), 108, 46, 0.9, 20),
        backdrop=sky("#5aa2ff", "#2a4fc0") + flat(rays(64, 64, 64, 10), WHITE, 0.09) + ground("#c2509e", 102)
        + line("M24 109l8 5 8-5 8 5 8-5 8 5 8-5 8 5 8-5 8 5 8-5", "#f78fcb")
        + strewn(flat(BOLT, "#bfeaff"), (20, 44, 0.8, -20), (108, 88, 0.8, 15), (46, 18, 0.6)))


def sudden_gust():
    colour = "#62e6b0"
    pinwheel = "".join(placed(inked("M0 0V-11Q8-7 0 0Z", blade, 1.7), 0, 0, turn=20 + 90 * i)
                       for i, blade in enumerate((RED, GOLD, "#59c8ff", WHITE)))
    scarf = (solid("M50 90Q38 102 30 96T14 92L21 98L20 103Q28 102 34 106Q46 108 56 94Z", RED, THIN)
             + solid("M50 82Q72 92 99 82L95 92Q72 101 48 91Z", RED, THIN))
    goggles = (cord("M54 50Q72 40 92 47", "#8a4f2b", 3.5, 1.8)
               + solid(ellipse(90, 44, 6, 6.5), "#aeeeff", 2.8) + solid(circle(76, 43, 7.5), "#aeeeff", 2.8))
    return Mollark(
        colour=colour, feelers=SWEPT, bobble=pinwheel, tail="", wing="",
        shell=shell("#ff86c4", pattern=shell_bands("#ffd0e8")),
        eyes=eyes(5.6, (3, -0.5)), worn=scarf + goggles,
        while_awake=cord("M17 42H29A5 5 0 1 0 25 34", WHITE, 2, 1.5)
        + placed(solid(LEAF, "#ffa23c", THIN), 107, 43, 0.9, -40),
        backdrop=sky("#b79cff", "#6a4fd0") + ground("#4b37a8", 104, 98, "Q60 92")
        + line("M72 26H98A5 5 0 1 0 94 18M8 58H24M100 92H112A4 4 0 1 0 109 86M8 80H22", WHITE, 2.4, 0.55)
        + strewn(flat(LEAF, "#ffcf6b"), (44, 15, 0.6, 30), (114, 62, 0.6, -30)))


def cloudburst():
    colour = "#93a9ff"
    drop = solid(DROP, "#4fd8ff", THIN)
    rain_hat = (solid("M57 45Q57 26 76 26Q94 27 94 46Z", GOLD)
                + solid("M45 56Q50 41 76 42Q98 42 106 51Q78 46 45 56Z", "#ffc21f"))
    rain = "M26 24l-3 9M42 12l-3 9M100 22l-3 9M112 50l-3 9M116 76l-3 9M14 52l-3 9M104 88l-3 9M16 82l-3 9M76 6l-3 9"
    return Mollark(
        colour=colour, figure=PEAR, feelers=TALL, bobble=placed(drop, 0, 0, 0.85),
        tail=strewn(drop, (23, 97, 0.65, 15), (37, 104, 0.75, 15)),
        shell=shell("#dfe4f7", scallop(*SHELL, 22, 8), groove="#5a5fa8"),
        eyes=eyes(6.2, (1.5, 1.5), over=lid(colour, -20)), worn=rain_hat,
        backdrop=sky("#2fd0cf", "#127a8c") + line(rain, "#d5ffff", 2, 0.6) + ground("#0d5c7a", 103)
        + line(ellipse(40, 112, 10, 2.5) + ellipse(90, 111, 12, 3), "#7fe9f0", 1.5)
        + strewn(flat(CLOUD, "#0f7f96"), (40, 24, 1.2), (92, 28, 1)))


def wildfire():
    blaze = inked("M15 70Q8 54 16 40Q18 47 22 47Q20 32 34 20Q33 32 41 36Q44 32 44 27Q58 40 56 60Z", FIRE, 3)
    marshmallow = (cord("M86 98L110 60", WOOD, 2, 1.7)
                   + placed(solid(box(-6, -7, 12, 14, 4), fade("#c9803f", "#fff4e0", WHITE), THIN), 112, 56, 1, 25))
    return Mollark(
        colour="#ff8f52", bobble=placed(flame(), 0, -1, 0.85),
        behind=blaze + flat("M22 58Q24 46 32 37Q35 46 46 46L48 58Z", "#fff3a8") + marshmallow,
        shell=shell("#4d3a7a", groove="#ffb02e"), eyes=eyes(5, (2.5, 1.5), over=SCOWL), beak=OPEN_BEAK,
        backdrop=sky("#8f1f66", "#e8426e", "#ffa24a")
        + strewn(flat(PINE, "#5e1650"), (22, 93, 0.9), (106, 93, 0.9), (92, 100, 0.7), (36, 102, 0.6))
        + ground("#43123f", 99) + flat(dots((26, 30, 1.6), (48, 14, 2), (104, 34, 2), (78, 12, 1.4)), GOLD))


def landslide():
    colour = "#d3a06b"
    boulder = "M12 66L19 49L37 42L55 50L61 68L54 86L35 93L18 85Z"
    turf = solid("M14 58L19 48L37 41L54 49Q50 55 44 50Q38 55 33 50Q28 57 23 54Q20 61 14 58Z", "#6fd14f", THIN)
    hard_hat = (solid("M56 46Q56 27 76 27Q96 27 96 46Z", "#ff8324") + solid(box(71, 24, 10, 21, 4), "#ffa85c", THIN)
                + solid(box(53, 43, 53, 7, 3.5), "#ff8324"))
    pebble = solid(ROCK, "#a9a3c2", THIN)
    return Mollark(
        colour=colour, figure=BOXY, feelers=TALL, bobble=placed(pebble, 0, 0, 0.8),
        behind=placed(house("#fff1d6", RED), 30, 44, 1, -24),
        tail=strewn(pebble, (24, 97, 0.8, 40), (37, 103, 0.6)),
        shell=shell("#948eb3", boulder) + turf, eyes=eyes(5, (2, 3), over=lid(colour)), worn=hard_hat,
        markings=flat(dots((78, 92, 1.2), (84, 89, 1.2), (85, 95, 1.2), (91, 90, 1.2)), "#a8744a"),
        backdrop=sky("#bdf08a", "#45b07a") + ground("#2f8a62", 70, 64, "L40 60L76 76L108 52L")
        + ground("#7a4a3a", 64, 104, "Q50 108")
        + strewn(flat(ROCK, "#4f2f33"), (100, 103, 0.9), (34, 110, 0.7, 30), (111, 90, 0.6, 60)))


def blizzard():
    carrot = solid("M87 70L114 75L88 82Q83 76 87 70Z", "#ff7a29", THIN) + line("M94 72v3M100 78v-2.5", INK, 1.4)
    snow_cap = solid("M14 62Q15 43 37 43Q53 43 58 57Q52 61 48 55Q44 60 39 54L35 61L31 54Q26 58 23 56L19 68Z", WHITE,
                     THIN)
    woolly_hat = (solid("M56 46Q55 25 76 25Q96 25 96 46Z", "#f0426b") + line("M62 37l5-4 5 4 5-4 5 4 5-4 4 4", WHITE)
                  + solid(box(53, 41, 46, 10, 5), "#ffe3ea") + solid(scallop(75, 21, 5.5, 7), WHITE, THIN))
    return Mollark(
        colour="#eef5ff", belly=WHITE, figure=FLUFFY, bobble=cord(snowflake(), "#a8eeff", 2, 1.6),
        feelers=(("M64 44Q60 30 53 25", 50, 22), ("M86 45Q90 36 96 32", 98, 29)),
        shell=shell("#63cdf7") + snow_cap, eyes=eyes(6.4, (1.4, 0.8), over=LASHES),
        beak=carrot, sleeping_beak=carrot, worn=woolly_hat,
        backdrop=sky("#27409e", "#6fa4ee") + strewn(flat(PINE, "#3559b5"), (108, 94, 0.8), (20, 96, 0.7))
        + ground("#c5defc", 98, 96, "Q36 90 64 102Q94 108")
        + strewn(line(snowflake(), WHITE, 1.4), (26, 34, 0.9), (112, 54, 0.8), (66, 10, 0.6))
        + flat(dots((38, 20, 2), (12, 58, 2), (104, 40, 1.5), (90, 14, 2), (118, 70, 1.5)), WHITE))


def blackout():
    def bulb(glass):
        return inked(box(-3, 3, 6, 6, 1), STEEL, 1.8) + solid("M-3 4C-11-3-6-10 0-10S11-3 3 4Z", glass, THIN)

    colour = "#47428c"
    plug = (cord("M2-3H13M2 3H13", "#f2f4ff", 2, 1.6) + solid("M5-8V8H-2Q-9 6-9 0T-2-8Z", "#ff9d2e", THIN))
    return Mollark(
        colour=colour, belly="#6c66b8", feelers=PERKED,
        bobble=placed(bulb("#ffe95c"), 0, 1), other_bobble=placed(bulb("#77739c"), -1, 1, 1, 50),
        shell=shell("#2e2a5e", groove="#ff9d2e"), tail="", wing="",
        held=cord("M51 80C44 98 70 104 90 95", "#ff9d2e", 2.8, 1.8) + placed(plug, 98, 92, 1, -20),
        eyes=eyes(3.6, (-2, 0), "#fff07a"), sleeping_eyes=closed_eyes("#fff07a"),
        backdrop=sky("#2a2466", "#171240") + glow(64, 62, 62, "#ffd86b") + flat(circle(64, 62, 46), "#ffe9a3", 0.85)
        + ground("#120d33", 92, 90, ROOFTOPS) + flat(box(102, 74, 4, 5), GOLD))


def tornado():
    funnel = "".join(solid(ellipse(x, y, rx, ry), "#9db0d4", THIN) for x, y, rx, ry in
                     ((37, 103, 5, 4), (32, 95, 9, 5), (35, 86, 14, 6.5), (33, 75, 19, 8), (36, 63, 23, 9)))
    mouth = (solid(ellipse(35, 48, 24, 12), "#d3ddf2")
             + f'<g transform="translate(35 48) scale(1 0.48)">\n{line(spiral(0, 0, 21), INK, 3.2)}</g>\n')
    stetson = (solid("M62 42L65 24Q71 21 77 26Q83 21 88 25L91 42Z", WOOD) + flat("M64 35H89L90 40H63Z", RED)
               + solid("M50 35Q58 42 77 41Q96 42 104 34Q105 50 77 49Q50 50 50 35Z", WOOD))
    patches = "M88 86Q92 82 97 85Q94 94 86 98Q80 94 84 90ZM60 56Q70 48 80 53Q88 66 78 75Q64 80 60 70Z"
    return Mollark(
        colour="#fff0e0", belly="#ffc9d4", markings=flat(patches, "#b0714a"), tail="",
        feelers=(("M66 40Q62 26 54 21", 52, 19), ("M84 40Q88 30 93 24", 94, 22)), bobble=ball("#ffb1c4"),
        shell=funnel + mouth, eyes=both_eyes(eyeball() + line(spiral(0, 0, 7, 1.75), INK, 2)),
        beak=OPEN_BEAK, worn=stetson,
        backdrop=sky("#3f7f6e", "#c9d96a") + line(spiral(64, 60, 56, 3), WHITE, 3, 0.2)
        + ground("#c98f35", 102, 100, "Q60 94") + placed(house("#e0564a", "#7c2c3a"), 110, 62, 0.6, 35)
        + line("M88 106v-10M97 105v-10M106 104v-10M85 101L109 98", "#7c4a2a"))


def volcano():
    cracks = line("M66 46l5 4 5-5 6 4 5-3M76 98l3-6 6 1 3-6 7 1", "#ffd23f", 2)
    cone = "M12 84Q22 64 26 42H47Q52 62 61 80Q58 94 37 94Q16 94 12 84Z"
    lava = inked("M24 41Q37 35 49 41L51 52Q47 56 45 49Q42 48 41 54Q37 58 35 50Q31 46 29 55Q24 60 23 53Z", FIRE)
    eruption = inked("M30 41Q28 32 21 29Q27 24 33 32Q31 20 38 16Q43 22 41 32Q45 26 51 28Q44 33 43 41Z",
                     fade("#fff07a", "#ff9326"))
    smoke = solid(scallop(0, 0, 5.5, 6), "#cbc3dd", THIN)
    return Mollark(
        colour="#ff5f7e", belly="#ffb04f", markings=cracks, figure=PEAR, bobble=smoke, feelers=PERKED, tail="",
        behind=eruption,
        shell=solid(cone, "#7a5566") + line(spiral(36, 75, 16, 1.75), "#ffb02e", 2.8) + lava,
        eyes=both_eyes(line("M-7-7L6 0L-7 6", INK, 4)), beak=OPEN_BEAK,
        backdrop=sky("#3f3560", "#8f6a8f", "#ffb04f") + ground("#3d1636", 92, 90, "L22 78L50 100L84 98L104 72H111L")
        + ground(fade("#ffd23f", "#ff6a26"), 104, 104, "Q32 98 48 104T80 104Q98 98")
        + flat(dots((20, 40, 2.4), (108, 44, 3), (52, 12, 2), (114, 62, 1.8), (88, 14, 1.6)), "#ff9c3c"))


def monster_stomp():
    colour = "#63c93f"
    jaws = (inked("M82 74H107L103 90H85Z", "#8f1d4b") + flat("M87 76l3 6 3-6 3 6 3-6 3 6 3-6Z", WHITE)
            + solid("M81 82Q92 90 107 86Q104 97 90 95Q81 92 81 82Z", "#ffab2e", THIN)
            + solid("M81 74Q90 65 106 69Q113 72 112 79Q96 74 82 78Z", "#ffab2e", THIN))
    horn = solid("M-5 3Q-6-6 0-11Q1-4 5 3Z", "#fff1d6", THIN)
    return Mollark(
        colour=colour, belly="#e9f78f", feelers=SWEPT, bobble=solid(star(0, 0, 7.5, 4.6, 7), "#ff6fb0", THIN),
        behind=solid(star(*SHELL, 32, 21, 10), "#ffe066", THIN) + placed(horn, 92, 45, 1, 35),
        tail=solid("M52 102Q30 110 18 96Q30 98 42 88Z", colour),
        markings=line("M66 94Q78 97 88 93", "#a8c24a", 1.6) + flat(dots((62, 50, 2), (68, 47, 1.5)), "#2f8f3a"),
        shell=shell("#9a55f0", pattern=shell_bands("#7a38d1", 5)), eyes=eyes(4, (2.5, 1.5), "#ffe95c", SCOWL),
        beak=jaws, while_awake=placed(car(RED), 105, 40, 0.72, 48),
        backdrop=sky("#8f2f9e", "#ff8f9e") + flat("M30 100L24 15L46 4ZM96 100L84 4L106 17Z", "#fff3c4", 0.3)
        + ground("#231657", 92, 90, ROOFTOPS) + flat(sparkles((14, 50, 3), (116, 56, 3)), WHITE)
        + flat(box(102, 74, 4, 5) + box(102, 84, 4, 5) + box(92, 96, 4, 5) + box(18, 94, 4, 5), GOLD))


def mascot():
    """The hero of the game, who causes no disaster in particular."""
    return Mollark(
        colour="#ffd447", bobble=ball("#5ff0ff", 6), shell=shell("#3cc3ff", pattern=shell_spots("#d9f8ff")),
        behind=solid("M70 42Q68 32 74 31Q75 35 76 37Q79 32 83 34L80 44Z", "#ffd447", THIN),
        eyes=eyes(6.2, (1.6, 0.5)), beak=OPEN_BEAK, backdrop="",
        while_awake=placed(solid(BOLT, "#5ff0ff", THIN), 32, 30, 1.2, -12))


MOLLARKS = (static_cling, sudden_gust, cloudburst, wildfire, landslide, blizzard, blackout, tornado, volcano,
            monster_stomp)
