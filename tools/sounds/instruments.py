"""Each instrument takes a frequency and the seconds for which the note is held, and returns a mono sound."""

import numpy as np

from synth import TAU, faded, harmonics, noise, phase, struck, sweep, timeline


def electric_piano(frequency, seconds):
    t = timeline(seconds + 0.3)
    carrier = TAU * frequency * t
    bark = (0.35 + 1.1 * np.exp(-t / 0.3)) * np.sin(carrier)
    tine = 0.04 * np.exp(-t / 0.05) * np.sin(7 * carrier)
    return faded((np.sin(carrier + bark) + tine) * np.exp(-t / 1.5), 0.005, 0.3)


def vibraphone(frequency, seconds):
    length = seconds + 0.6
    tremolo = 1 - 0.18 * np.sin(TAU * 4.2 * timeline(length))
    return faded(tremolo * struck(frequency, length, [(1, 1, 1.3), (4, 0.14, 0.25), (10, 0.02, 0.04)]), 0.003, 0.6)


def marimba(frequency, seconds):
    modes = [(1, 1, 0.42), (2, 0.06, 0.15), (4, 0.25, 0.06), (9.2, 0.04, 0.015)]
    return faded(struck(frequency, seconds + 0.6, modes), 0.002, 0.4)


def bell(frequency, seconds):
    modes = [(1, 1, seconds / 3), (1.003, 0.3, seconds / 3), (2, 0.25, seconds / 5), (3.01, 0.1, seconds / 9),
             (5.4, 0.04, seconds / 20)]
    return faded(struck(frequency, seconds, modes), 0.002, seconds / 2)


def string(frequency, seconds, sustain, plucked_at, softness):
    """A plucked string: the place of the pluck decides which harmonics sound, and the high ones die first."""
    modes = [(n, np.sin(np.pi * n * plucked_at) / n**softness, sustain / n**0.8) for n in range(1, 15)]
    return faded(struck(frequency, seconds, modes), 0.003, min(0.25, seconds / 2))


def harp(frequency, seconds):
    return string(frequency, seconds + 0.9, sustain=0.8, plucked_at=0.3, softness=2)


def lute(frequency, seconds):
    """Strung in pairs that are never quite in tune."""
    return sum(level * string(frequency * detune, seconds + 0.4, sustain=0.7, plucked_at=0.14, softness=1.5)
               for detune, level in [(1, 1), (1.002, 0.5)])


def upright_bass(frequency, seconds):
    return faded(string(frequency, seconds + 0.1, sustain=1.1, plucked_at=0.2, softness=1.6), 0.012, 0.1)


def wind(frequency, seconds, levels, scoop):
    """A blown note: it slides up into its pitch by `scoop`, and the vibrato comes late."""
    length = seconds + 0.12
    t = timeline(length)
    vibrato = 0.005 * np.sin(TAU * 5 * t) * np.clip((t - 0.25) / 0.5, 0, 1)
    tone = harmonics(phase(frequency * (1 + vibrato - scoop * np.exp(-t / 0.05))), levels)
    breath = 0.025 * noise(length, frequency, 3 * frequency)
    return faded((tone + breath) * np.exp(-t / 4), 0.07, 0.18)


def ocarina(frequency, seconds):
    return wind(frequency, seconds, [1, 0.1, 0.06], scoop=0.01)


def reed(frequency, seconds):
    return wind(frequency, seconds, [1, 0.35, 0.4, 0.12, 0.1, 0.03, 0.015], scoop=0.035)


def pad(frequency, seconds):
    """Three voices a hair apart, which swell in and melt into the next chord."""
    t = timeline(seconds + 0.7)
    voices = sum(level * harmonics(TAU * frequency * detune * t + offset, [1, 0.35, 0.16, 0.07, 0.03])
                 for detune, level, offset in [(0.997, 0.4, 0), (1, 1, 2), (1.0035, 0.4, 5)])
    return faded(voices, min(0.7, seconds), 0.9)


def drum(frequency, _seconds=None):
    length = 0.5
    t = timeline(length)
    skin = phase(frequency * (1 + 0.6 * np.exp(-t / 0.02)))
    return faded(np.sin(skin) * np.exp(-t / 0.11) + 0.3 * np.sin(2.3 * skin) * np.exp(-t / 0.04), 0.002, 0.2)


def brush(frequency, seconds):
    swish = noise(seconds, frequency, 3 * frequency) * np.exp(-5 * timeline(seconds) / seconds)
    return faded(swish, 0.008, seconds / 3)


def wood_block(frequency, _seconds=None):
    return faded(struck(frequency, 0.12, [(1, 1, 0.016), (1.6, 0.4, 0.009), (2.7, 0.2, 0.005)]), 0.0008, 0.05)


def bubble(frequency, seconds):
    seconds = min(seconds, 0.12)
    rising = np.sin(phase(sweep(seconds, 0.7 * frequency, frequency, 1.7 * frequency)))
    return faded(rising * np.exp(-3 * timeline(seconds) / seconds), 0.004, seconds / 3)
