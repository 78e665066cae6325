#!/usr/bin/env python3
"""Measures the real program in a real window, on a late-game record: launch time, memory and processor use.

Run it from the project's root, on a display or under xvfb-run. It needs xdotool and a release build.
"""
import json
import os
import statistics
import subprocess
import tempfile
import time
from pathlib import Path

PROGRAMS = Path("build/release/bin")
LAUNCHES = 7
SAMPLE_SECONDS = 10
MAIN_SCREEN_IS_UP = "Main screen: playable"
ENERGY_UPGRADES_BOUGHT = 280
MUTAGEN_UPGRADES_BOUGHT = 30


def store_late_game(folder):
    commands = ["start", "set /common/tutorial false", "set /worlds/worlds/0/energy 1e150",
                f"set /worlds/worlds/0/actived_upgrades {json.dumps(list(range(ENERGY_UPGRADES_BOUGHT)))}",
                f"set /worlds/worlds/0/actived_dark_upgrades {json.dumps(list(range(MUTAGEN_UPGRADES_BOUGHT)))}"]
    for index in range(10):
        for member, value in {"level": 1500, "active": True, "has_manager": True, "in_progress": True}.items():
            commands.append(f"set /worlds/worlds/0/disasters/{index}/{member} {json.dumps(value)}")
    subprocess.run([PROGRAMS / "playtest", "--data-dir", folder], input="\n".join(commands), text=True,
                   capture_output=True, check=True)


def launch(folder):
    """The running game, and the seconds that it took to reach its main screen."""
    began = time.monotonic()
    game = subprocess.Popen([PROGRAMS / "mollarks", "--data-dir", folder], stderr=subprocess.PIPE, text=True)
    if not any(MAIN_SCREEN_IS_UP in line for line in game.stderr):
        raise RuntimeError("the game ended before its main screen")
    return game, time.monotonic() - began


def end(game):
    game.terminate()
    game.communicate()


def processor_share(game):
    def used_seconds():
        fields = Path(f"/proc/{game.pid}/stat").read_text().split()
        return (int(fields[13]) + int(fields[14])) / os.sysconf("SC_CLK_TCK")

    time.sleep(2)
    before = used_seconds()
    time.sleep(SAMPLE_SECONDS)
    return (used_seconds() - before) / SAMPLE_SECONDS


def resident_megabytes(game):
    pages = int(Path(f"/proc/{game.pid}/statm").read_text().split()[1])
    return pages * os.sysconf("SC_PAGE_SIZE") / 1e6


def peak_resident_megabytes(game):
    for line in Path(f"/proc/{game.pid}/status").read_text().splitlines():
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) * 1024 / 1e6
    raise RuntimeError("the kernel gives no peak")


def main():
    with tempfile.TemporaryDirectory() as folder:
        store_late_game(folder)
        Path(folder, "backend/config.json").write_text('{"show_offer_on_start": false}')

        seconds = []
        for _ in range(LAUNCHES):
            game, took = launch(folder)
            end(game)
            seconds.append(took)
        print(f"launch to the main screen: median {statistics.median(seconds):.2f} s, worst {max(seconds):.2f} s")

        game, _ = launch(folder)
        print(f"playing: {processor_share(game):.1%} of a core, {resident_megabytes(game):.0f} MB, "
              f"{peak_resident_megabytes(game):.0f} MB at most")
        subprocess.run(["xdotool", "search", "--name", "Mollarks: Idle Game", "windowunmap"], check=True)
        print(f"minimised: {processor_share(game):.1%} of a core")
        end(game)


if __name__ == "__main__":
    main()
