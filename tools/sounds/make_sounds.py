#!/usr/bin/python3
"""Synthesises every sound of the game into resources/. The same script always makes the same files.

Run it by hand after changing a sound; it needs the packages python3-numpy and vorbis-tools. Arguments limit it to
the files whose path contains one of them:

    tools/sounds/make_sounds.py button_click worlds/1
"""

import subprocess
import sys
from pathlib import Path

import numpy as np

from effects import EFFECTS
from synth import RATE, band, burst_loudness, faded, gain, levelled
from worlds import WORLDS

RESOURCES = Path(__file__).resolve().parents[2] / "resources"

# In LUFS. The music stays below the effects, and the wheels, which never stop, far below the music.
MUSIC_LOUDNESS = -23
WHEEL_LOUDNESS = -40

# Leaves room for sounds that play together.
HIGHEST_PEAK = gain(-6)
OGG_QUALITY = 5


def write_ogg(path, sound):
    channels = np.atleast_2d(sound)
    pcm = np.round(channels.T * np.iinfo(np.int16).max).astype("<i2").tobytes()
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}",
                    f"--quality={OGG_QUALITY}", "--serial=1", f"--output={path}", "-"], input=pcm, check=True)


def as_effect(sound, loudness):
    return levelled(faded(band(sound, 40, 12000), 0.001, 0.05), loudness, burst_loudness)


def catalogue():
    """For each file: its path, what makes its sound, what finishes it, and its loudness."""
    for name, (make, loudness) in EFFECTS.items():
        yield f"sounds/{name}.ogg", make, as_effect, loudness
    for index, (music, wheels) in enumerate(WORLDS):
        yield f"worlds/{index}/music.ogg", music, levelled, MUSIC_LOUDNESS
        yield f"worlds/{index}/run_mechanism.ogg", wheels, levelled, WHEEL_LOUDNESS


def main(wanted):
    for path, make, finish, loudness in catalogue():
        if wanted and not any(part in path for part in wanted):
            continue
        sound = finish(make(), loudness)
        peak = np.abs(sound).max()
        print(f"{path:32} {sound.shape[-1] / RATE:5.1f} s  {loudness} LUFS  peak {20 * np.log10(peak):5.1f} dB")
        if peak > HIGHEST_PEAK:
            sys.exit(f"{path} peaks too high")
        write_ogg(RESOURCES / path, sound)


if __name__ == "__main__":
    main(sys.argv[1:])
