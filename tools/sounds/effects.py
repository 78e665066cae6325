"""The sound effects. Their notes are C, D, E, G and A, which belong to the key of every world's music."""

from functools import partial

import numpy as np

from instruments import bell, brush, bubble, drum, harp, marimba, pad, reed, vibraphone, wood_block
from synth import faded, harmonics, mixed, phase, pitch, reverb, sweep, timeline, whoosh


def run(instrument, notes, start, gap, seconds, level=1):
    """Layers that play the notes one after another."""
    return [(start + gap * i, level, instrument(pitch(note), seconds)) for i, note in enumerate(notes.split())]


def button_click():
    return mixed(0.14, (0, 1, bubble(pitch("E5"), 0.06)), (0, 0.5, wood_block(pitch("A5"))))


def annihilate():
    zap = harmonics(phase(sweep(0.2, 900, 330, 190)), [1, 0.25, 0.1]) * np.exp(-timeline(0.2) / 0.07)
    return mixed(0.3, (0, 1, faded(zap, 0.004, 0.06)), (0.01, 0.12, brush(900, 0.22)))


def activate_disaster():
    fanfare = mixed(1.7, (0, 1, drum(pitch("C3"))), *run(marimba, "C4 G4 C5 E5", 0, 0.07, 0.1, 0.6),
                    *run(bell, "G5 C6", 0.28, 0.02, 1.0, 0.4))
    return reverb(fanfare, 0.7, 0.25)


def reset():
    unwinding = mixed(2.4, (0, 0.2, faded(whoosh(1.0, 2200, 300), 0.15, 0.7)),
                      *run(harp, "A5 G5 E5 D5 C5 A4 G4 E4", 0, 0.07, 0),
                      *run(vibraphone, "C4 G4", 0.62, 0.01, 0.6, 0.6))
    return reverb(unwinding, 0.9, 0.3)


def store_buy():
    coins = mixed(1.8, *run(bell, "A6 E6 G6 D6 A6", 0, 0.045, 0.16, 0.35),
                  *run(bell, "C5 G5 C6 E6", 0.24, 0.05, 1.1, 0.6))
    return reverb(coins, 0.7, 0.25)


def warp():
    rise = 1.2
    flutter = 0.65 + 0.35 * np.sin(phase(sweep(rise, 6, 28)))
    turbine = flutter * harmonics(phase(sweep(rise, pitch("A2"), pitch("A3"), pitch("A5"))), [1, 0.4, 0.2])
    jump = mixed(2.6, (0, 0.45, faded(turbine, 0.4, 0.2)),
                 (0, 0.25, faded(whoosh(rise + 0.3, 350, 900, 3200), 0.9, 0.5)),
                 *run(bell, "A4 E5 A5 D6", rise - 0.1, 0.04, 1.1, 0.45))
    return reverb(jump, 0.9, 0.35)


def time_travel():
    arrival = 1.6
    racing_clock = [(arrival * (1 - 0.84**i), 0.7 * 0.94**i, wood_block(pitch("A5" if i % 2 else "D6")))
                    for i in range(16)]
    backwards = [(0, 0.3, bell(pitch(note), arrival)[::-1]) for note in ("D4", "A4", "E5")]
    journey = mixed(3.8, *racing_clock, *backwards, (arrival, 0.7, drum(pitch("C3"))),
                    *run(bell, "C4 G4 E5 A5 D6", arrival, 0.05, 1.7, 0.35))
    return reverb(journey, 1.3, 0.35)


def black_hole():
    fall = 1.6
    orbit = 1 + 0.05 * np.sin(phase(sweep(fall, 3, 16)))
    vortex = harmonics(phase(orbit * sweep(fall, 330, 150, 55)), [1, 0.6, 0.4, 0.2, 0.1])
    swallowed = mixed(3.2, (0, 0.5, faded(vortex, 0.3, 0.3)), (0, 0.25, faded(whoosh(fall, 1800, 700, 180), 0.5, 0.5)),
                      (fall - 0.1, 1, drum(pitch("A2"))), *run(bubble, "A4 E5 A5", fall + 0.1, 0.09, 0.12, 0.5),
                      *run(pad, "A3 E4", fall, 0, 0.4, 0.15))
    return reverb(swallowed, 1.2, 0.35)


def upgrade_button():
    return reverb(mixed(0.7, *run(bell, "D5 G5 D6", 0, 0.055, 0.4)), 0.3, 0.15)


def villain_button():
    """A sly "heh, heh, hee"."""
    snigger = mixed(0.85, (0, 0.8, drum(pitch("A2"))), *run(reed, "E4 D4", 0, 0.13, 0.03),
                    *run(reed, "A4", 0.28, 0, 0.2, 0.6))
    return reverb(snigger, 0.3, 0.15)


def popup_ribbon_show():
    unfurling = mixed(1.0, (0, 0.3, faded(whoosh(0.3, 600, 2600), 0.14, 0.15)),
                      *run(bell, "E5 A5", 0.16, 0.06, 0.6, 0.5))
    return reverb(unfurling, 0.4, 0.2)


def energy(note):
    """Short and plain, since a held button plays many in a row."""
    t = timeline(0.28)
    spark = phase(pitch(note) * (1 - 0.2 * np.exp(-t / 0.008)))
    return faded(np.sin(spark + 0.9 * np.exp(-t / 0.03) * np.sin(2 * spark)) * np.exp(-t / 0.06), 0.002, 0.1)


# The loudness in LUFS: the more often a sound is heard, the softer it is.
CONSTANT, FREQUENT, RARE = -23, -20, -17

EFFECTS = {
    "button_click": (button_click, CONSTANT),
    "annihilate": (annihilate, CONSTANT),
    **{f"energy_{i}": (partial(energy, note), CONSTANT) for i, note in enumerate("C5 D5 E5 G5 A5".split())},
    "upgrade_button": (upgrade_button, FREQUENT),
    "villain_button": (villain_button, FREQUENT),
    "popup_ribbon_show": (popup_ribbon_show, FREQUENT),
    "activate_disaster": (activate_disaster, RARE),
    "reset": (reset, RARE),
    "store_buy": (store_buy, RARE),
    "warp": (warp, RARE),
    "time_travel": (time_travel, RARE),
    "black_hole": (black_hole, RARE),
}
