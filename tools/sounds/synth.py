"""Building blocks: oscillators, envelopes, filters, a room and a loudness meter.

A sound is an array of samples; a stereo sound has one row per channel. Mixing, filters and the room all treat a
sound as a ring, so whatever rings past the end of a loop comes back at its start and the seam cannot be heard.
"""

import numpy as np

RATE = 44100
TAU = 2 * np.pi

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def pitch(note):
    """The frequency of a note such as "A4", "F#3" or "Bb2"."""
    from_a4 = SEMITONES[note[0]] + ACCIDENTALS[note[1:-1]] + 12 * (int(note[-1]) - 4) - SEMITONES["A"]
    return 440 * 2 ** (from_a4 / 12)


def gain(decibels):
    return 10 ** (decibels / 20)


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def sweep(seconds, *frequencies):
    """A frequency that slides evenly in pitch through the given ones."""
    stops = np.linspace(0, seconds, len(frequencies))
    return np.exp(np.interp(timeline(seconds), stops, np.log(frequencies)))


def phase(frequencies):
    return TAU * np.cumsum(frequencies) / RATE


def harmonics(phases, levels):
    return sum(level * np.sin(number * phases) for number, level in enumerate(levels, 1))


def struck(frequency, seconds, modes):
    """A body that rings out. Each mode is a frequency ratio, a level and the seconds that it takes to fall to 1/e."""
    t = timeline(seconds)
    return sum(level * np.exp(-t / decay) * np.sin(TAU * frequency * ratio * t)
               for ratio, level, decay in modes if frequency * ratio < RATE / 2)


def faded(sound, attack, release):
    """The sound with a smooth start and end."""
    t = np.arange(sound.shape[-1]) / RATE
    rise, fall = np.minimum(t / attack, 1), np.minimum(t[::-1] / release, 1)
    return sound * (np.sin(rise * np.pi / 2) * np.sin(fall * np.pi / 2)) ** 2


def filtered(sound, response):
    count = sound.shape[-1]
    return np.fft.irfft(np.fft.rfft(sound) * response(np.fft.rfftfreq(count, 1 / RATE)), count)


def band(sound, low, high):
    return filtered(sound, lambda f: f**2 / np.hypot(f**2, low**2) * high**2 / np.hypot(f**2, high**2))


def noise(seconds, low, high, seed=0):
    """Noise of unit power between two frequencies."""
    hiss = band(band(np.random.RandomState(seed).standard_normal(samples(seconds)), low, high), low, high)
    return hiss / hiss.std()


def whoosh(seconds, *frequencies):
    """Rushing air whose pitch slides through the given frequencies."""
    return noise(seconds, 20, 0.8 * min(frequencies)) * np.sin(phase(sweep(seconds, *frequencies)))


def panned(sound, position):
    """A mono sound placed between left (-1) and right (1)."""
    angle = (position + 1) * np.pi / 4
    return np.outer([np.cos(angle), np.sin(angle)], sound)


def add(track, start, sound):
    places = (samples(start) + np.arange(sound.shape[-1])) % track.shape[-1]
    track[..., places] += sound


def mixed(seconds, *layers):
    """A mono track of (start, level, sound) layers."""
    track = np.zeros(samples(seconds))
    for start, level, sound in layers:
        add(track, start, level * sound)
    return track


def reverb(sound, seconds, wet):
    """The sound in a room that takes `seconds` to fall silent; the highs die first."""
    t = timeline(seconds)
    channels = []
    for seed, channel in enumerate(np.atleast_2d(sound)):
        room = noise(seconds, 150, 1800, seed) * gain(-60 * t / seconds)
        room += 0.5 * noise(seconds, 1800, 6000, seed) * gain(-120 * t / seconds)
        room = faded(room, 0.03, 0.01)
        room /= np.linalg.norm(room)
        channels.append(channel + wet * filtered(channel, lambda _: np.fft.rfft(room, len(channel))))
    return np.reshape(channels, sound.shape)


def window_powers(sound, window):
    """The power that the ear hears (the K curve, closely) in windows that overlap by three quarters."""
    heard = filtered(np.atleast_2d(sound), lambda f: f**2 / (f**2 + 38**2) * gain(4 * f**4 / (f**4 + 1500**4)))
    # A mono sound plays from both speakers.
    power = 2 * (heard**2).mean(axis=0)
    width = samples(window)
    return np.array([power[start:start + width].sum() / width for start in range(0, len(power), width // 4)])


def to_lufs(power):
    return 10 * np.log10(power) - 0.691


def steady_loudness(sound):
    """The loudness in LUFS of a long sound, not counting its pauses."""
    powers = window_powers(sound, 0.4)
    return to_lufs(powers[powers > powers.mean() / 10].mean())


def burst_loudness(sound):
    """The loudness in LUFS of the loudest fifth of a second."""
    return to_lufs(window_powers(sound, 0.2).max())


def levelled(sound, loudness, meter=steady_loudness):
    return sound * gain(loudness - meter(sound))
