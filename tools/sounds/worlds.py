"""Each world's music, and the murmur of its running wheels."""

import numpy as np

from instruments import (bell, brush, bubble, drum, electric_piano, harp, lute, marimba, ocarina, pad, reed,
                         upright_bass, vibraphone, wood_block)
from score import Score, accompaniment
from synth import TAU, mixed, noise, reverb, timeline


def progression(voicings, names):
    return [voicings[name] for name in names.split()]


def swell(seconds, low, high, waves, seed=0):
    """Noise that rises and falls a whole number of times, as surf or wind does."""
    tide = 0.6 + 0.4 * np.sin(TAU * waves * timeline(seconds) / seconds + seed)
    return tide * noise(seconds, low, high, seed)


def weather(score, low, high, waves, level):
    score.lay(np.array([swell(score.seconds, low, high, waves, side) for side in range(2)]), level)


def night_city():
    """A slow, swung nocturne in A minor for vibraphone, electric piano, bass and brushes."""
    voicings = {
        "Am9": "A2 G3 B3 C4 E4", "F9": "F2 G3 A3 C4 E4", "Dm9": "D2 F3 A3 C4 E4", "Em7": "E2 G3 B3 D4 E4",
        "Esus": "E2 A3 B3 D4 E4", "G6": "G2 G3 B3 D4 E4", "C/E": "E2 G3 C4 D4 G4", "E7": "E2 G#3 B3 D4 E4",
    }
    chords = progression(voicings, "Am9 F9 Dm9 Em7  Am9 F9 Dm9 Esus  F9 G6 Em7 Am9  Dm9 C/E F9 E7")
    melody = """
        -:2 E5 G5 B5:3 A5   | G5:3 E5:5         | -:2 D5 F5 A5:3 G5     | E5:2 D5 B4:5      |
        -:2 E5 G5 B5:2 C6 B5| A5:3 G5 E5:2 C5:2 | D5 E5 F5:2 E5:2 C5 D5 | B4:6 -:2          |
        A4 C5 E5 G5:3 A5:2  | B5:3 A5 G5:2 D5:2 | G4 B4 D5 E5:3 G5:2    | A5:3 G5 E5:2 C5:2 |
        F5:3 E5 D5:2 A5:2   | G5:3 E5 C5:2 G5:2 | E5:3 C5 A4:2 C5 D5    | B4:4 G#4:2 -:2"""
    bass = """
        A2:5 E2 A2 G2  | F2:5 C3 F2 E2 | D2:5 A2 D2:2   | E2:3 B2:3 G2:2 |
        A2:5 E2 A2 G2  | F2:5 C3 F2 E2 | D2:3 A2:3 F2:2 | E2:5 B2 E2:2   |
        F2:3 C3:3 A2:2 | G2:5 D2 G2 F2 | E2:3 B2:3 G2:2 | A2:5 E2 A2:2   |
        D2:3 A2:3 F2:2 | E2:5 C3 G2:2  | F2:3 C3:3 F2:2 | E2:4 B2:2 G#2:2"""
    distant_windows = "-:8 | -:5 C6 G6:2 | -:8 | -:5 G6 E6:2 | -:8 | -:8 | -:8 | -:4 E6 B6 A6:2"

    score = Score(bars=16, eighths_per_bar=8, beats_per_minute=75, swing=0.22)
    score.play(vibraphone, melody, 0, pan=0.15)
    score.play(electric_piano, accompaniment(chords, "1+2+3+4:3 2+3+4:5", "1+2+3+4:5 2+4 1+3:2"), -3, pan=-0.2)
    score.play(upright_bass, bass, -4)
    score.play(pad, accompaniment(chords[8:], "1+3+4:8"), -11, first_bar=8)
    score.play(bell, distant_windows, -12, pan=-0.5)
    score.repeat(drum, "A1:5 A1:3 | A1:3 A1:5", -13)
    score.repeat(brush, "-:2 E6 -:3 E6 -", -18, pan=0.1)
    score.repeat(brush, "C8 C8 - C8 C8 C8 - C8", -23, pan=0.4)
    return score.finish(room_seconds=2.2, wet=0.35)


def coral_reef():
    """A floating waltz in F major for marimba, ocarina and harp, with bubbles."""
    voicings = {
        "F": "F2 F3 C4 F4 A4", "G/F": "F2 G3 D4 G4 B4", "Dm7": "D2 F3 A3 C4 F4", "Am7": "A2 E3 A3 C4 G4",
        "Bb": "Bb2 F3 Bb3 D4 F4", "C": "C3 G3 C4 E4 G4", "Gm7": "G2 G3 Bb3 D4 F4", "F/A": "A2 F3 C4 F4 G4",
    }
    chords = progression(voicings, """F G/F F G/F Dm7 Am7 Bb C  F G/F F G/F Dm7 Bb C F
                                      Bb C Am7 Dm7 Gm7 F/A Bb C  F G/F F G/F Dm7 Bb Gm7 C""")
    verse = """
        C5:2 F5 G5 A5:2 | B5:3 A5 G5:2  | A5:2 F5 G5 C5:2 | D5:6     |
        F5:2 A5 G5 F5:2 | E5:3 G5 C5:2  | D5:2 F5 E5 D5:2 | E5:4 -:2 |
        C5:2 F5 G5 A5:2 | B5:3 C6 D6:2  | C6:2 A5 G5 F5:2 | G5:6     |
        A5:2 F5 E5 D5:2 | F5:3 D5 Bb4:2 | C5:2 E5:2 G5:2  | F5:4 -:2"""
    bridge_and_descant = """
        D5:4 F5:2     | G5:4 E5:2    | C5:2 E5:2 G5:2 | A5:5 -   |
        Bb5:3 A5 G5:2 | A5:3 F5 C5:2 | D5:2 F5:2 A5:2 | G5:5 -   |
        A4:6          | D5:4 B4:2    | C5:6           | B4:4 D5:2 |
        F5:4 A4:2     | Bb4:4 F4:2   | G4:2 Bb4:4     | G4:4 -:2"""
    reprise = """
        C5:2 F5 G5 A5:2 | B5:3 A5 G5:2  | A5:2 C6 A5 F5:2 | G5:4 B5:2 |
        A5:3 F5 D5:2    | F5:3 D5 Bb4:2 | D5:2 G5 F5 D5:2 | E5:4 -:2"""

    score = Score(bars=32, eighths_per_bar=6, beats_per_minute=105)
    score.play(marimba, verse, 0, pan=0.2)
    score.play(ocarina, bridge_and_descant, -2, pan=-0.1, first_bar=16)
    score.play(marimba, reprise, -1, pan=0.2, first_bar=24)
    score.play(harp, accompaniment(chords, "1 2 3 4 3 2", "1 2 3 4:2 2"), -3.5, pan=-0.35)
    score.play(upright_bass, accompaniment(chords, "0:6"), -6)
    score.play(pad, accompaniment(chords, "1+2+3:6"), -11)
    score.repeat(bubble, "-:6 | -:6 | -:6 | -:3 C6 F6 A6 | -:6 | -:6 | -:6 | -:4 G6 C6", -17, pan=0.6)
    score.repeat(brush, "-:2 G7 - G7 -", -25, pan=0.3)
    weather(score, 200, 900, waves=8, level=-26)
    return score.finish(room_seconds=2.6, wet=0.38)


def ringed_desert():
    """A caravan tune in seven-eight and E Phrygian for lute, reed pipe and frame drum."""
    voicings = {
        "Em": "E2 E3 B3 E4 G4", "F": "F2 F3 C4 F4 A4", "Dm": "D2 D3 A3 D4 F4", "Am": "A2 E3 A3 C4 E4",
        "G": "G2 D3 G3 B3 D4", "E": "E2 E3 B3 E4 G#4",
    }
    chords = progression(voicings, "Em Em F Em Dm F Dm Em  Em Em F Em Dm F Dm Em  Am G F Em Am Dm F E")
    call = """
        E4:3 G4 A4 B4:2 | C5 B4 A4 B4:4      | A4:3 C5:2 A4 F4   | G4 F4 G4 E4:4 |
        D4:3 F4 G4 A4:2 | C5 B4 C5 A4:2 F4:2 | A4:2 G4 F4:2 D4:2 | E4:3 B3:2 E4:2"""
    answer = """
        B4:5 E5:2      | D5 E5 D5 B4:3 -   | C5:3 F5:2 E5 C5   | B4:6 -          |
        A4:3 D5:2 F5:2 | E5:2 D5 C5:2 A4:2 | D5:3 A4:2 F4:2    | G4 F4 G4 E4:3 - |
        E5:3 A5:4      | G5:2 F5 D5:3 -    | C5:3 F5:4         | E5:2 D5 B4:3 -  |
        C5:3 E5:2 A4:2 | D5:3 F5:2 A4:2    | C5:2 B4 A4:2 F4:2 | G#4:2 F4 E4:4"""

    score = Score(bars=24, eighths_per_bar=7, beats_per_minute=90)
    score.play(lute, call, 0, pan=-0.15)
    score.play(reed, answer, -0.5, pan=0.2, first_bar=8)
    score.play(lute, accompaniment(chords[8:], "1:2 2 3:2 2:2", "1:2 2 4 3 2:2"), -6, pan=-0.35, first_bar=8)
    score.play(pad, accompaniment(chords, "1+2+4:7"), -9)
    score.play(upright_bass, accompaniment(chords, "0:5 0:2"), -6)
    score.repeat(bell, "-:7 | -:7 | -:7 | -:3 B5+E6:4", -12, pan=0.5)
    score.repeat(drum, "E2:3 B2:2 B2:2 | E2:2 E2 B2:2 E3 B2", -9, pan=0.1)
    score.repeat(wood_block, "-:3 E5:2 E5 B5 | -:3 E5:4", -20, pan=-0.5)
    weather(score, 400, 1400, waves=3, level=-29)
    return score.finish(room_seconds=2.8, wet=0.3)


WHEEL_SECONDS = 8


def wheel(instrument, frequencies, strokes, unevenness, bed):
    """Strokes that are never quite alike, so the ear finds no pattern to tire of, over a bed of noise."""
    chance = np.random.RandomState(strokes)
    gap = WHEEL_SECONDS / strokes
    layers = [(gap * (i + chance.uniform(0, unevenness)), chance.uniform(0.5, 1),
               instrument(frequencies[i % len(frequencies)] * chance.uniform(0.95, 1.05), 0.09))
              for i in range(strokes)]
    return reverb(mixed(WHEEL_SECONDS, (0, 1, bed), *layers), 0.5, 0.3)


def clockwork():
    return wheel(wood_block, [520, 390, 440, 390], 48, 0.06, 0.05 * swell(WHEEL_SECONDS, 90, 260, waves=12))


def water_wheel():
    return wheel(bubble, [330, 520, 400, 610, 290], 35, 0.9, 0.09 * swell(WHEEL_SECONDS, 150, 550, waves=5))


def sand_mill():
    return wheel(brush, [380, 560, 470], 30, 0.12, 0.12 * swell(WHEEL_SECONDS, 110, 330, waves=3))


# Each world's music and running sound, by its index.
WORLDS = [(night_city, clockwork), (coral_reef, water_wheel), (ringed_desert, sand_mill)]
