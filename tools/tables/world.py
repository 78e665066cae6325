"""Derives a world's milestones, goals, managers and upgrades from its design."""

import math
import statistics
from itertools import cycle
from typing import NamedTuple

ROUND_MANTISSAS = [1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6, 7.5, 9, 10]
ROUND_MULTIPLIERS = [2, 3, 4, 5, 6, 7, 8, 9, 12, 15, 20, 25]
FINAL_MILESTONE = "10"

FIRST_UPGRADE_DECADE = 3
DENSE_UPGRADES_UNTIL_DECADE = 15  # a new player gets upgrades twice as often
UPGRADES_PER_DARK_ENERGY_UPGRADE = 24
SMALLEST_LIFT_FOR_ALL = 2.5
RUNAWAY_SHORTFALL = 0.15  # a player this far ahead of the design needs no upgrade
CATCH_UP_STRENGTH = 0.4
FIRST_DARK_DECADE = 2
DECADES_PER_DARK_UPGRADE = 3.5
BUY_ALL_PRICE = 5

# How the estimate pictures a player who is saving up for a price. It errs on the poor side.
SHARE_SPENT_ON_EACH_DISASTER = 0.2
SHARE_OF_DARK_ENERGY_SPENT = 0.005
FIRST_TIME_TRAVEL = 50


class Milestone(NamedTuple):
    level: int
    reward: str


class Upgrade(NamedTuple):
    target: str  # a disaster's index, "ALL" or "DE"
    profit: str
    price: float


def nearest(value, choices):
    return min(choices, key=lambda choice: abs(math.log(choice / value)))


def round_price(decade):
    power = math.floor(decade)
    return float(f"{nearest(10 ** (decade - power), ROUND_MANTISSAS)}e{power}")


class World:
    def __init__(self, design):
        self.design = design
        self.indexes = range(len(design.disasters))
        self.milestones = [self._make_milestones(i) for i in self.indexes]
        self.goals = self._make_goals()
        self.discount_prices = [round_price(decade) for decade in design.discount_decades]
        self.small_discount_prices = [round_price(3 + 1.3 * i) for i in self.indexes]
        self.dark_upgrades = self._make_dark_upgrades()
        self.upgrades = []
        self._add_upgrades()

    def _make_milestones(self, i):
        design, disaster = self.design, self.design.disasters[i]
        levels_per_decade = 1 / math.log10(disaster.growth)
        step = round(design.decades_per_milestone * levels_per_decade / 5) * 5

        # The first disaster is finished first, the last one last.
        last_decade = design.last_decade - 0.4 * (self.indexes[-1] - i)
        max_level = round((last_decade - math.log10(disaster.cost)) * levels_per_decade / 10) * 10

        milestones = [Milestone(*each) for each in design.opening_milestones.items()]
        levels = range(milestones[-1].level + step, max_level - step // 2, step)
        for n, level in enumerate(levels, start=i):
            reward = design.later_milestones[n % len(design.later_milestones)]
            milestones.append(Milestone(level, reward.replace("next", str((i + 1) % len(self.indexes)))))
        return milestones + [Milestone(max_level, FINAL_MILESTONE)]

    def _make_goals(self):
        design = self.design
        highest = min(milestones[-1].level for milestones in self.milestones)
        levels = range(max(design.opening_goals) + design.levels_per_goal, highest + 1, design.levels_per_goal)
        goals = design.opening_goals | dict(zip(levels, cycle(design.later_goals)))
        return [Milestone(level, reward) for level, rewards in goals.items() for reward in rewards]

    def _make_dark_upgrades(self):
        last_decade = (self.design.last_decade - math.log10(self.design.energy_per_squared_dark_energy)) / 2 - 3
        disasters = cycle(str(3 * i % len(self.indexes)) for i in self.indexes)
        upgrades = []
        for n in range(int((last_decade - FIRST_DARK_DECADE) / DECADES_PER_DARK_UPGRADE)):
            lap, kind = divmod(n, 5)
            if kind in (0, 3):
                target, profit = "ALL", 3 + lap
            elif kind == 2:
                target, profit = "DE", 1 + lap
            else:
                target, profit = next(disasters), f"plus{10 + 5 * lap}" if kind == 1 else 9
            upgrades.append(Upgrade(target, str(profit), round_price(FIRST_DARK_DECADE + n * DECADES_PER_DARK_UPGRADE)))
        return upgrades

    def _add_upgrades(self):
        """Walks up the prices. Where the next one would take too long to earn, every disaster gets a lift."""
        decade = FIRST_UPGRADE_DECADE
        while decade < self.design.last_decade + 1:
            step = self.design.decades_per_upgrade * (0.5 if decade < DENSE_UPGRADES_UNTIL_DECADE else 1)
            shortfall = max(self._estimate_shortfall(decade + step * part) for part in (0.25, 0.5, 0.75, 1))
            price = round_price(decade)
            if shortfall >= SMALLEST_LIFT_FOR_ALL:
                self.upgrades.append(Upgrade("ALL", str(nearest(shortfall, ROUND_MULTIPLIERS)), price))
            elif len(self.upgrades) > UPGRADES_PER_DARK_ENERGY_UPGRADE * (1 + self._count_upgrades("DE")):
                self.upgrades.append(Upgrade("DE", str(1 + self._count_upgrades("DE") // 3), price))
            elif shortfall > RUNAWAY_SHORTFALL:
                self.upgrades.append(self._make_disaster_upgrade(price, shortfall))
            decade += step

    def _make_disaster_upgrade(self, price, shortfall):
        """The disasters take turns, and one that has fallen behind gets more, so that all stay worth buying."""
        owned = [i for i in self.indexes if self.design.disasters[i].cost < price]
        previous = next((int(each.target) for each in reversed(self.upgrades) if each.target.isdigit()), -1)
        turn = (previous + 1) % len(owned)

        incomes = self._estimate_incomes(price)
        lag = statistics.geometric_mean(incomes[i] for i in owned) / incomes[turn]
        multiplier = self.design.usual_upgrade * lag**CATCH_UP_STRENGTH * min(1, shortfall)
        return Upgrade(str(turn), str(nearest(multiplier, ROUND_MULTIPLIERS)), price)

    def _estimate_shortfall(self, decade):
        """How many times longer than designed it takes to earn a price."""
        return 10**decade / sum(self._estimate_incomes(10**decade)) / self._wait_at(decade)

    def _count_upgrades(self, target):
        return sum(upgrade.target == target for upgrade in self.upgrades)

    def _wait_at(self, decade):
        knots = sorted(self.design.waits.items())
        for (start, first), (end, second) in zip(knots, knots[1:]):
            if decade <= end:
                return first * (second / first) ** ((decade - start) / (end - start))
        return knots[-1][1]

    def _estimate_incomes(self, price):
        """Each disaster's energy per second, for a player who has all that is cheaper than the price."""
        dark_energy = math.sqrt(price / self.design.energy_per_squared_dark_energy)
        dark_energy = dark_energy if dark_energy >= FIRST_TIME_TRAVEL else 0
        bought = self.upgrades + [
            upgrade for upgrade in self.dark_upgrades if upgrade.price <= dark_energy * SHARE_OF_DARK_ENERGY_SPENT
        ]
        levels = [self._estimate_level(i, price, bought) for i in self.indexes]
        incomes = [disaster.productivity * level for disaster, level in zip(self.design.disasters, levels)]

        for owner, milestones in enumerate(self.milestones):
            for level, reward in milestones:
                if level <= levels[owner]:
                    helped, _, factor = reward.rstrip("s").rpartition("_")
                    incomes[int(helped or owner)] *= float(factor)

        shared, percent = 1, 2
        for level, reward in self.goals:
            if level <= min(levels) and not reward.endswith("c"):
                shared *= float(reward.rstrip("s"))
        for target, profit, _ in bought:
            if target == "ALL":
                shared *= float(profit)
            elif target == "DE":
                percent += float(profit)
            elif not profit.startswith("plus"):
                incomes[int(target)] *= float(profit)
        return [income * shared * (1 + dark_energy * percent / 100) for income in incomes]

    def _estimate_level(self, i, price, bought):
        disaster = self.design.disasters[i]
        discounted = self.discount_prices and self.discount_prices[i] < price
        cost = disaster.cost * (self.design.discount if discounted else 1)
        paid = math.log(1 + price * SHARE_SPENT_ON_EACH_DISASTER * (disaster.growth - 1) / cost, disaster.growth)
        free = sum(int(profit[4:]) for target, profit, _ in bought if target == str(i) and profit.startswith("plus"))
        return min(max(int(paid) + free, disaster.cost < price), self.milestones[i][-1].level)
