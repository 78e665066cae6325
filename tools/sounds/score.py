"""A small notation, and the mixing desk that turns it into a loop.

A line is a row of bars divided by "|". "E5:3" holds a note for three eighths, "E5" for one, "-" is a rest and
"A3+C4" sounds two notes together. In an accompaniment, digits stand for the notes of the bar's chord, from 0 for its
bass upward.
"""

import re
from functools import lru_cache

import numpy as np

from synth import add, band, levelled, panned, pitch, reverb, samples

STRUM = 0.012
HUMAN_TIMING = 0.004


@lru_cache(maxsize=None)
def played(instrument, note, seconds):
    return instrument(pitch(note), seconds)


def accompaniment(chords, *patterns):
    """The line that plays the patterns in turn over the chords, one bar each."""
    bars = []
    for index, chord in enumerate(chords):
        notes = chord.split()
        bars.append(re.sub(r"(?<!:)\d", lambda digit: notes[int(digit[0])], patterns[index % len(patterns)]))
    return " | ".join(bars)


class Score:
    """A loop of equal bars. `swing` delays every second eighth by that share of an eighth.

    Choose a tempo that divides the sample rate well (75, 84, 90, 105): other lengths make the filters very slow.
    """

    def __init__(self, bars, eighths_per_bar, beats_per_minute, swing=0):
        self.bars = bars
        self.eighths_per_bar = eighths_per_bar
        self.eighth = 30 / beats_per_minute
        self.swing = swing
        self.seconds = bars * eighths_per_bar * self.eighth
        self.mix = np.zeros((2, samples(self.seconds)))
        self.chance = np.random.RandomState(beats_per_minute)

    def play(self, instrument, line, level, pan=0, first_bar=0):
        """Adds a part whose loudness is `level` decibels from the melody's."""
        track = np.zeros_like(self.mix)
        for bar, step, notes, eighths in self.read(line):
            start = ((first_bar + bar) * self.eighths_per_bar + step + self.swing * (step % 2)) * self.eighth
            start += self.chance.normal(0, HUMAN_TIMING)
            touch = (1 if step == 0 else 0.85) * self.chance.uniform(0.85, 1)
            for voice, note in enumerate(notes):
                spread = 0.25 * (voice - (len(notes) - 1) / 2)
                sound = touch * played(instrument, note, eighths * self.eighth)
                add(track, start + STRUM * voice, panned(sound, pan + spread))
        self.lay(track, level)

    def repeat(self, instrument, phrase, level, pan=0):
        """Plays the phrase over and over, through the whole loop."""
        self.play(instrument, " | ".join([phrase] * (self.bars // len(phrase.split("|")))), level, pan)

    def lay(self, track, level):
        self.mix += levelled(track, level)

    def read(self, line):
        for bar, text in enumerate(line.split("|")):
            step = 0
            for token in text.split():
                notes, _, length = token.partition(":")
                eighths = int(length or 1)
                if notes != "-":
                    yield bar, step, notes.split("+"), eighths
                step += eighths
            if step != self.eighths_per_bar:
                raise ValueError(f"the bar '{text.strip()}' has {step} eighths")

    def finish(self, room_seconds, wet):
        return band(reverb(self.mix, room_seconds, wet), 35, 9000)
