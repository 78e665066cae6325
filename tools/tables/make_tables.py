#!/usr/bin/env python3
"""Writes the balance tables of the three worlds and their upgrades' names. See docs/balance.md."""

import csv
from collections import Counter
from pathlib import Path

from designs import DESIGNS
from names import upgrade_name
from world import BUY_ALL_PRICE, World

WORLDS_FOLDER = Path(__file__).resolve().parents[2] / "resources" / "worlds"
HAGGLER = 10  # the two villains who serve no disaster of their own
MUTAGEN_DEALER = 11

SMALL_STEMS = ["", "m", "b", "tr", "quadr", "quint", "sext", "sept", "oct", "non"]
UNITS = ["", "un", "duo", "tre", "quattuor", "quin", "sex", "septen", "octo", "novem"]
TENS = ["", "dec", "vigint", "trigint", "quadragint", "quinquagint", "sexagint", "septuagint", "octogint", "nonagint"]


def number(value):
    return f"{value:g}".replace("e+0", "e").replace("e+", "e")


def price_in_words(price):
    mantissa, exponent = f"{price:e}".split("e")
    thousands, rest = divmod(int(exponent), 3)
    if thousands < 2:
        return number(price)
    tens, units = divmod(thousands - 1, 10)
    stem = UNITS[units] + TENS[tens] if tens else SMALL_STEMS[units]
    return f"{number(float(mantissa) * 10**rest)} {stem}illion"


def write_table(path, header, rows):
    path.parent.mkdir(parents=True, exist_ok=True)
    with path.open("w", encoding="utf-8", newline="") as file:
        csv.writer(file, lineterminator="\n").writerows([header.split(","), *rows])


def write_disasters(folder, world):
    rows = [
        [f"DN_{i}", f"mollark_{i}", *map(number, [each.cost, each.growth, each.duration, each.productivity])]
        for i, each in enumerate(world.design.disasters)
    ]
    header = "name_localization_id,sprite,cost,coefficient,duration,productivity"
    write_table(folder / "disasters/data.csv", header, rows)
    for i, milestones in enumerate(world.milestones):
        write_table(folder / f"levels/{i}.csv", "level,multiplier", milestones)
    write_table(folder / "levels/all.csv", "level,reward", world.goals)


def write_managers(folder, world):
    with (folder / "localization.csv").open(encoding="utf-8") as file:
        english = {row["id"]: row["english"] for row in csv.DictReader(file)}

    def offer(villain, disaster, price):
        return [english[f"VILLAIN_{villain}"], f"VILLAIN_{villain}", f"villain_{villain}", disaster, number(price)]

    regular = [offer(i, i, each.manager_price) for i, each in enumerate(world.design.disasters)]
    discounts = [offer(HAGGLER, i, price) for i, price in enumerate(world.discount_prices)]
    dark = [offer(i if discounts else HAGGLER, i, price) + ["10p_cheaper"]
            for i, price in enumerate(world.small_discount_prices)]
    dark.append(offer(MUTAGEN_DEALER, 0, BUY_ALL_PRICE) + ["activate_all"])

    header = "name,name_localization_id,sprite,disaster_id,price"
    write_table(folder / "villains/regular.csv", header, regular)
    write_table(folder / "villains/discount.csv", header, discounts)
    write_table(folder / "villains/dark_energy.csv", header + ",type", dark)


def write_upgrades(folder, world):
    for name, upgrades in [("energy_upgrades", world.upgrades), ("dark_energy_upgrades", world.dark_upgrades)]:
        rows = [[target, profit, price_in_words(price)] for target, profit, price in upgrades]
        write_table(folder / f"{name}.csv", "name,profit,price", rows)


def write_upgrade_names(folder, world_index, world):
    """Replaces the upgrades' rows of the world's string table and keeps all others."""
    path = folder / "localization.csv"
    lines = [line for line in path.read_text(encoding="utf-8").splitlines() if not line.startswith(("UE_", "UDE_"))]
    for prefix, upgrades in [("UE", world.upgrades), ("UDE", world.dark_upgrades)]:
        for target, total in sorted(Counter(upgrade.target for upgrade in upgrades).items()):
            for n in range(total):
                name = upgrade_name(world_index, target, n, is_dark=prefix == "UDE")
                lines.append(f"{prefix}_{target}_{n},{name.english},{name.russian}")
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def main():
    for world_index, design in enumerate(DESIGNS):
        world = World(design)
        folder = WORLDS_FOLDER / str(world_index)
        write_disasters(folder, world)
        write_managers(folder, world)
        write_upgrades(folder, world)
        write_upgrade_names(folder, world_index, world)
        print(f"world {world_index}: {sum(map(len, world.milestones))} milestones, "
              f"{len({goal.level for goal in world.goals})} group goals, {len(world.upgrades)} energy upgrades, "
              f"{len(world.dark_upgrades)} dark-energy upgrades")


if __name__ == "__main__":
    main()
