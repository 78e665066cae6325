"""The mollarks of the alien desert: calamities from space."""

from anatomy import (BOXY, FLUFFY, KINKED, OPEN_BEAK, PEAR, SHELL, TALL, Mollark, both_eyes, closed_eyes, eyeball, eyes,
                     ground, lid, pupil, shades, shell, shell_bands, sky)
from props import CRESCENT, FIRE, GOLD, RED, ROCK, STEEL, WOOD, ball, ringed, saucer
from svg import (INK, THIN, WHITE, arc, box, circle, cord, dots, ellipse, fade, fading, flat, glow, inked, line, merged,
                 placed, rays, scallop, solid, sparkles, spiral, star, strewn)

STARS = flat(sparkles((26, 32, 4), (112, 50, 3.5), (104, 92, 3))
             + dots((44, 14, 1.2), (78, 9, 1.4), (12, 56, 1.2), (104, 32, 1.2), (118, 72, 1.2), (16, 84, 1.2)), WHITE,
             0.85)


def moon_dust():
    colour = "#cfc6e8"
    craters = inked(dots((22, 60, 3.6), (27, 83, 3), (51, 54, 2.6)), "#d9b866", 1.4)
    flag = cord("M32 46L28 24", WHITE, 1.5, 1.5) + solid("M28 23L45 22L41 28L47 33L30 35Z", RED, THIN)
    sore_beak = (solid("M86 78Q94 82 102 80Q97 89 88 85Z", "#ffab2e", THIN)
                 + solid("M85 74Q92 65 108 75Q98 81 86 79Z", "#ff6b6b", THIN))
    hankie = (solid("M64 89L82 85L88 101L70 105Z", "#5fc4ff", THIN)
              + flat(dots((73, 92, 1.5), (80, 90, 1.5), (75, 99, 1.5), (82, 97, 1.5)), WHITE))
    puff = solid(scallop(0, 0, 5.5, 6), "#f5efff", THIN)
    return Mollark(
        colour=colour, figure=FLUFFY, bobble=solid(CRESCENT, "#fff0a8", THIN), behind=flag,
        shell=shell("#ffeda8", pattern=craters, groove="#8f6f3a"),
        eyes=both_eyes(eyeball() + pupil(2, 2.5, 5) + lid(colour, -14), line("M-7-6L6 0L-7 5", INK, 3.4)),
        beak=sore_beak, sleeping_beak=sore_beak,
        held=hankie,
        while_awake=strewn(puff, (110, 88, 0.9), (116, 73, 0.5)),
        backdrop=sky("#1f2466", "#5a54a8") + STARS + ground("#a8a0cc", 100, 100, "Q64 88")
        + flat(ellipse(36, 108, 8, 3) + ellipse(94, 108, 9, 3) + ellipse(66, 122, 8, 2.5), "#7f76ad"))


def space_junk():
    tooth = solid(box(-4.5, -28, 9, 10, 1.5), "#d9763a", THIN)
    cog = "".join(placed(tooth, *SHELL, 1, 45 * i) for i in range(8))
    dish = (cord("M0 0L5-8", STEEL, 1.5, 1.4) + solid("M-9-6A10.5 10.5 0 0 0 9 4Z", WHITE, THIN)
            + inked(circle(5, -8, 2.2), RED, 1.5))
    panel = placed(inked(box(-8, -22, 16, 24, 1), "#3f7fff") + line("M0-21V1M-7-14H7M-7-6H7", "#bfe0ff", 1.2), 34, 44,
                   1, -18)
    tin_beak = solid("M86 72H104L109 78L104 84H86Z", GOLD, THIN) + line("M87 78H107M93 75v6M99 75v6", INK, 1.4)
    plates = (line("M42 51H99", INK, 1.4) + flat(dots((62, 46, 1.3), (72, 46, 1.3), (82, 46, 1.3), (92, 47, 1.3)), INK)
              + inked(box(74, 88, 18, 9, 2), "#2a2466", 1.6) + flat(circle(79, 92.5, 2), RED)
              + flat(circle(87, 92.5, 2), "#4dff9a"))
    lens = inked(circle(0, 0, 10.5), GOLD) + inked(circle(0, 0, 7), "#5ff0ff", 1.6) + pupil(1, 0, 3)
    return Mollark(
        colour="#9fb8c9", belly="#c9dde8", figure=BOXY, feelers=KINKED, markings=plates, behind=panel,
        bobble=solid(star(0, 0, 6.5, 6.5, 3), STEEL, THIN) + flat(circle(0, 0, 2.2), INK),
        other_bobble=placed(dish, -2, 2),
        tail=cord("M42 94l-6 8-2-8-6 6-1-7", STEEL, 1.6, 1.5), shell=cog + shell("#e88a45", circle(*SHELL, 22)),
        eyes=both_eyes(lens, inked(circle(0, 0, 7.5), RED) + flat(circle(0, 0, 2.4), WHITE)),
        beak=tin_beak, sleeping_beak=tin_beak,
        backdrop=sky("#1a4f7f", "#2fa8b0") + STARS + ground("#8fe0ff", 102, 102, "Q64 82")
        + ground("#2f8fe0", 105, 105, "Q64 86")
        + flat("M30 108Q44 100 50 108T40 118ZM80 104Q96 102 98 110T82 120Z", "#5fd18a"))


def abduction():
    almond = placed(inked("M-10-8Q8-10 10 8Q-10 12-10-8Z", fade("#4a2f8f", INK))
                    + flat(dots((-4, -3, 2.6), (3, 4, 1.3)), WHITE), 0, 0, 1.08)
    hull = (solid("M17 68A20 23 0 0 1 57 68Z", "#9ff0ff") + line(spiral(37, 59, 11, 1.5), "#1f6f9e", 2.6)
            + solid(ellipse(36, 74, 28, 10), "#c9b8f0")
            + inked(dots((18, 74, 2.8), (30, 77, 2.8), (43, 77, 2.8), (55, 74, 2.8)), GOLD, 1.4))
    small_beak = solid("M85 77Q91 73 102 79Q94 86 86 83Z", "#ffab2e", THIN)
    return Mollark(
        colour="#8ff05c",
        figure="M74 35C98 35 106 50 104 66C102 90 88 103 68 103C48 103 40 88 41 68C42 48 52 35 74 35Z",
        feelers=(("M66 40Q64 26 56 20", 54, 18), ("M84 40Q86 28 93 24", 95, 22)),
        bobble=inked(circle(0, 0, 6), WHITE) + pupil(1, 0, 2.8),
        tail=fading("M28 80H44L52 112H28L21 100Z", "#fff59e"), shell=hull, eyes=both_eyes(almond),
        beak=small_beak, sleeping_beak=small_beak,
        backdrop=sky("#2a1260", "#8f2f9e") + STARS + flat("M56 6H84L104 106H30Z", "#d9ffb8", 0.3)
        + placed(saucer(), 108, 44, 0.5, 20) + ground("#3d1a5e", 104)
        + line(ellipse(64, 114, 28, 6), "#b8ff8f", 2, 0.6))


def zero_gravity():
    helmet = (flat(circle(81, 62, 28), "#bff0ff", 0.22) + cord(circle(81, 62, 28), "#e6f7ff", 1.8, 1.7)
              + line(arc(81, 62, 23, 285, 325), WHITE, 2.6, 0.9) + cord(arc(81, 62, 29, 50, 140), "#ff8324", 4.5))

    def balloon(colour):
        return solid("M0 7C-10 2-8-9 0-9S10 2 0 7l2 3h-4Z", colour, THIN) + flat(circle(-2.4, -4, 1.6), WHITE)

    soup = (solid("M-9 0H9Q8 9 0 9T-9 0Z", WHITE, THIN) + inked(dots((-2, -6, 3.2), (5, -11, 2.2)), "#ff9326", 1.6))
    return Mollark(
        colour="#f0f2ff", belly=WHITE, markings=flat(circle(79, 63, 22) + ellipse(88, 66, 12, 16), "#ff9eb8"),
        feelers=(("M66 44Q58 34 58 24", 57, 18), ("M82 40Q80 30 81 24", 81, 18)),
        bobble=balloon(RED), other_bobble=balloon(GOLD), behind=placed(soup, 30, 33, 1, -30),
        tail=cord("M42 94C30 110 34 92 22 96", "#ff8324", 2.4, 1.7),
        shell=shell("#5f8fff", pattern=shell_bands("#e6eeff", 4)), eyes=eyes(5.6, (0.5, -3)), worn=helmet,
        backdrop=sky("#0f1a52", "#2f4fb8") + STARS + line(ellipse(64, 70, 58, 22), "#9fc4ff", 1.4, 0.4)
        + strewn(flat(ROCK, "#e08f52"), (100, 104, 0.9), (34, 110, 0.7, 50), (108, 34, 0.6, 20)))


def meteor_shower():
    colour = "#4fb8f0"
    trail = (inked("M17 82Q8 62 12 44L19 52Q18 36 26 24L32 38Q36 24 46 14Q46 30 52 36L57 30Q62 48 58 66Z",
                   fade("#ff5fb8", "#ff9326", GOLD), 3)
             + flat("M20 62L26 40L33 48L42 32L50 52Z", "#fff3a8"))
    rock = "M14 66L20 52L34 45L50 49L60 64L57 81L43 91L25 87Z"
    helmet = (solid("M53 66Q48 34 76 33Q98 33 102 52Q80 45 66 53Q62 60 63 72Q56 74 53 66Z", WHITE)
              + line("M66 37Q86 34 97 46", RED, 4) + flat(star(61, 48, 5.5, 2.4), "#3f63d6"))
    return Mollark(
        colour=colour, feelers=(("M72 40Q72 26 66 19", 64, 16), ("M86 40Q90 28 86 21", 85, 18)),
        bobble=solid(star(0, 0, 8, 4), GOLD, THIN), behind=trail,
        shell=shell("#9e6a55", rock, flat(dots((22, 63, 3), (29, 83, 2.6), (49, 54, 2.2)), "#5e3a3f")),
        eyes=eyes(4.6, (3, 1.5), over=lid(colour, 12)), beak=OPEN_BEAK, worn=helmet,
        backdrop=sky("#5e1f70", "#e8666b")
        + line("M96 20L106 40M108 48L116 64M102 74L110 92M12 74L18 88", "#ffcf7a", 2, 0.7)
        + flat(dots((106, 40, 3), (116, 64, 2.4), (110, 92, 3), (18, 88, 2.2)), "#fff3c4")
        + ground("#5e2233", 102, 102, "L30 98L40 106H84L96 97L"))


def solar_flare():
    corona = "".join(placed(inked("M-8-28Q-8-38 2-46Q1-37 8-28Z", FIRE), 70, 70, 1, 30 * i + 15) for i in range(-3, 4))
    drink = (line("M1-4L4-15H9", INK, 2) + solid("M-6-7H6L4 8H-4Z", "#5ff0d0", THIN)
             + inked(circle(-6, -7, 3.2), "#fff04f", 1.6))
    return Mollark(
        colour="#ffd93f", belly="#fff7c9", feelers=TALL, behind=corona,
        bobble=solid(star(0, 0, 8, 5, 8), "#fff04f", 1.8), tail="",
        shell=solid(star(*SHELL, 29, 21, 12), GOLD, THIN) + shell("#ff6a2e", circle(*SHELL, 21), groove="#fff3a8"),
        eyes=shades("#a8145e"), beak=OPEN_BEAK, held=placed(drink, 76, 94, 0.95, 10),
        backdrop=sky("#e8452e", "#ffb04f") + flat(rays(64, 64, 64, 12), "#fff7c9", 0.25)
        + ground("#c9662f", 104, 100, "Q50 94")
        + line("M28 108l8 3 6-3M84 112l8-4 8 2", "#8f3f22", 1.6))


def total_eclipse():
    colour = "#d6ccff"
    ring = glow(*SHELL, 32, "#fff3b8") + inked(star(*SHELL, 29, 24, 18), "#ffe680", 1.6)
    mask = flat("M58 56Q72 46 85 53Q96 46 103 54L103 68Q96 76 86 70Q74 80 60 70Z", "#231a52")
    cap = solid("M54 48Q54 30 76 30Q96 30 98 46Z", "#2fb8a8") + solid(box(52, 40, 48, 8, 4), "#5fdcc9", THIN)
    return Mollark(
        colour=colour, belly=WHITE, figure=PEAR, feelers=TALL, tail="",
        bobble=placed(solid(CRESCENT, "#e6e0ff", THIN), 0, 0, 0.9), other_bobble=ball(GOLD, 5.5),
        markings=line("M68 87Q84 90 97 85M62 95Q78 98 92 93", "#231a52", 3.4) + mask,
        shell=ring + shell("#231a52", circle(*SHELL, 22), groove="#7f6fd6") + inked(sparkles((22, 50, 10)), WHITE, 1.4),
        eyes=eyes(4.2, (-3.5, 0.5)), sleeping_eyes=closed_eyes(WHITE), worn=cap,
        backdrop=sky("#4a3fa8", "#b86fc4", "#ffc46b") + STARS
        + ground("#5e2a55", 96, 92, "L22 96L28 104H88L96 84H112L"))


def planet_pool():
    def pool_ball(colour):
        return (solid(circle(0, 0, 6.5), colour, THIN) + flat(circle(0.5, -0.5, 3), WHITE)
                + flat(circle(0.5, -0.5, 1.2), INK))

    colour = "#ff8f8f"
    globe = solid(circle(0, 0, 21), "#4fd6e8") + line(spiral(0, -2, 16, 1.75), INK, 2.6)
    ring = cord("M-20-7Q-31-2-29 3Q-20 12 8 9Q30 5 29-3Q28-7 20-8", GOLD, 4)
    bowler = (solid("M60 43Q59 24 77 24T94 43Z", "#39336e") + flat(box(61.5, 36, 31, 5), "#2fc97f")
              + solid("M52 42Q77 48 102 42Q102 50 77 50T52 42Z", "#39336e"))
    cue = (cord("M44 104L114 82", "#f0c98a", 2.6, 1.8) + line("M44 104L60 99", WOOD, 2.8)
           + line("M112 82.6L114 82", "#4fd6e8", 2.8))
    monocle = cord(circle(75, 63, 11), GOLD, 1.6, 1.2)
    return Mollark(
        colour=colour, belly=WHITE, feelers=(("M64 42Q58 30 53 24", 51, 21), ("M88 42Q94 34 97 29", 98, 26)),
        bobble=pool_ball("#39336e"), other_bobble=pool_ball(RED), tail="",
        shell=placed(globe + ring, 37, 67, 0.98, -22),
        eyes=both_eyes(eyeball() + pupil(2.5, 1), line("M-7 1Q0-5 7 2", INK, 3)),
        worn=bowler + monocle, held=cue,
        backdrop=sky("#1fa86f", "#0a5245") + STARS + ground(WOOD, 106) + flat(circle(92, 106, 8), INK)
        + placed(ringed(flat(circle(0, 0, 5), "#ffb04f"), 5, "#fff0c9", 1.4), 110, 48, 1, -20)
        + flat(circle(30, 101, 5), "#b88fff"))


def supernova():
    burst = solid(star(*SHELL, 31, 18, 8, -70), "#5ff0ff", THIN) + solid(star(*SHELL, 27, 18, 8, -92), WHITE, THIN)
    mohawk = solid("M54 50L46 34L58 37L56 21L68 32L75 14L81 31L93 21L91 37L102 36L94 50Z", "#fff04f")
    microphone = cord("M86 99L100 93", "#39336e", 3.6, 1.8) + placed(ball(STEEL, 6), 104, 91)
    return Mollark(
        colour="#ff4fb0", belly="#ffd0ec", behind=mohawk, tail="",
        feelers=(("M62 46Q50 38 42 30", 39, 27), ("M90 50Q100 48 105 44", 107, 42)),
        bobble=inked(sparkles((0, 0, 9)), WHITE, 1.8),
        shell=burst + shell("#fff0a8", circle(*SHELL, 19), groove="#e0289e"),
        eyes=both_eyes(inked(star(0, 0, 14, 8), "#5ff0ff") + flat(circle(0, 0.5, 6.2), WHITE) + pupil(1, 0.5, 3.8)),
        beak=OPEN_BEAK, held=microphone,
        backdrop=sky("#3d148f", "#7f1fb8") + flat(rays(64, 64, 64, 9), "#ff9ae6", 0.3) + glow(64, 62, 56, WHITE, 0.8)
        + STARS + ground("#231257", 106)
        + flat(dots((34, 111, 2.4), (94, 111, 2.4), (46, 118, 2.4), (82, 118, 2.4)), GOLD))


def big_crunch():
    colour = "#4a3fc4"
    bitten = "M40 45A23 23 0 1 0 60 68Q53 68 53 61Q45 62 46 54Q38 53 40 45Z"
    galaxy = (solid(bitten, "#2a1666") + line(spiral(36, 70, 17, 1.75, 90), "#ff7fd4", 4.5)
              + line(spiral(36, 70, 17, 1.75, 90), WHITE, 1.4)
              + flat(sparkles((24, 55, 3)), WHITE))
    maw = (inked("M78 73H108L104 94H84Z", "#3d0f3d") + flat("M84 75h5v6h-5zM91 75h5v6h-5z", WHITE)
           + solid("M77 80Q86 94 108 92Q102 102 88 100Q76 94 77 80Z", "#ffab2e", THIN)
           + solid("M77 75Q88 65 104 68Q112 70 114 76Q94 73 78 79Z", "#ffab2e", THIN))
    morsel = solid(circle(107, 84, 6.5), "#4fc4ff", THIN) + flat("M103 81q4-3 5 1t-3 4zM109 86l3-1-1 4z", "#5fd18a")
    toque = (merged(dots((64, 29, 8), (76, 24, 10), (88, 29, 8)) + box(63, 30, 26, 14), WHITE)
             + line("M64 38H88", "#b9abf0", 1.8))
    fork = cord("M30 52L26 34M20 24l1.5 8q5 4 9-2L29 22M24.5 23L26 33", STEEL, 2, 1.7)
    return Mollark(
        colour=colour, belly="#8f7ff0", figure=circle(70, 71, 33), behind=placed(fork, 3, 1),
        feelers=(("M60 46Q52 34 48 26", 47, 22), ("M90 46Q98 40 100 33", 101, 30)),
        bobble=ball("#ff9f4f", 5.5), other_bobble=ball("#5ff0d0", 5.5),
        markings=flat(sparkles((62, 52, 3), (72, 95, 3)) + dots((65, 75, 1), (57, 46, 1)), WHITE), shell=galaxy,
        eyes=eyes(5.2, (3, 3), "#e0fff7"), sleeping_eyes=closed_eyes("#e0fff7"), beak=maw + morsel, worn=toque,
        backdrop=sky("#ffb04f", "#f0457e", "#6a1f9e") + line(spiral(64, 64, 58, 3), "#fff0c9", 4, 0.3) + STARS)


MOLLARKS = (moon_dust, space_junk, abduction, zero_gravity, meteor_shower, solar_flare, total_eclipse, planet_pool,
            supernova, big_crunch)
