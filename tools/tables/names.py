"""The upgrades' names: each is a grade and a thing, like "Brass Umbrella" or "Латунный зонтик"."""

from typing import NamedTuple

# Grades are "English/Russian masculine", from the humblest to the grandest.
GRADES = [
    "Borrowed/Одолженный, Spare/Запасной, Polished/Начищенный, Brass/Латунный, Neon/Неоновый, Turbo/Реактивный, "
    "Forbidden/Запретный, Midnight/Полуночный, Golden/Золотой, Colossal/Исполинский, Legendary/Легендарный, "
    "Ultimate/Абсолютный",
    "Soggy/Мокрый, Salty/Солёный, Sunken/Затопленный, Striped/Полосатый, Coral/Коралловый, Pirate/Пиратский, "
    "Pearly/Жемчужный, Stormy/Штормовой, Abyssal/Глубинный, Royal/Королевский, Ancient/Старинный, "
    "Mythical/Мифический",
    "Dusty/Пыльный, Lunar/Лунный, Orbital/Орбитальный, Laser/Лазерный, Ion/Ионный, Plasma/Плазменный, "
    "Quantum/Квантовый, Stellar/Звёздный, Galactic/Галактический, Cosmic/Космический, Eternal/Вечный, "
    "Infinite/Бесконечный",
]
DARK_GRADES = "Mutant/Мутантский, Oozing/Склизкий, Three-Eyed/Трёхглазый, Toothy/Зубастый"

# Things are "English/Russian/gender" (m, f, n, or p for a plural). One line to a disaster.
DISASTER_THINGS = [
    [
        "Sock/носок/m, Carpet/ковёр/m, Comb/расчёска/f",
        "Fan/веер/m, Weathervane/флюгер/m, Bellows/мехи/p",
        "Bucket/ведро/n, Watering Can/лейка/f, Raincloud/туча/f",
        "Match/спичка/f, Poker/кочерга/f, Grill/мангал/m",
        "Shovel/лопата/f, Boulder/валун/m, Bulldozer/бульдозер/m",
        "Mittens/варежки/p, Icicle/сосулька/f, Freezer/морозилка/f",
        "Fuse/пробка/f, Pliers/кусачки/p, Switch/рубильник/m",
        "Whisk/венчик/m, Spinning Top/юла/f, Carousel/карусель/f",
        "Chili/перчик/m, Cauldron/котёл/m, Crater/кратер/m",
        "Slippers/тапки/p, Stilts/ходули/p, Tap Dance/чечётка/f",
    ],
    [
        "Straw/трубочка/f, Soda/газировка/f, Soap/мыло/n",
        "Knot/узел/m, Shoelaces/шнурки/p, Lasso/лассо/n",
        "Quill/перо/n, Inkwell/чернильница/f, Easel/мольберт/m",
        "Whistle/свисток/m, Stop Sign/стоп-знак/m, Horn/клаксон/m",
        "Pump/насос/m, Spikes/колючки/p, Jump Scare/пугалка/f",
        "Corkscrew/штопор/m, Anchor/якорь/m, Lighthouse/маяк/m",
        "Ice Cube/кубик льда/m, Skates/коньки/p, Glacier/ледник/m",
        "Plunger/вантуз/m, Funnel/воронка/f, Drain/слив/m",
        "Paddle/весло/n, Surfboard/доска/f, Cannonball/ядро/n",
        "Suckers/присоски/p, Gloves/перчатки/p, Valentine/валентинка/f",
    ],
    [
        "Duster/метёлка/f, Sieve/сито/n, Powder Puff/пудреница/f",
        "Bolt/болт/m, Tin Can/жестянка/f, Satellite/спутник/m",
        "Saucer/тарелка/f, Beam/луч/m, Cow Bait/приманка/f",
        "Balloon/шарик/m, Trampoline/батут/m, Hammock/гамак/m",
        "Pebble/камешек/m, Slingshot/рогатка/f, Catapult/катапульта/f",
        "Lens/линза/f, Toaster/тостер/m, Sunbed/солярий/m",
        "Shades/очки/p, Curtain/штора/f, Lampshade/абажур/m",
        "Chalk/мелок/m, Cue/кий/m, Trick Shot/рикошет/m",
        "Sparkler/хлопушка/f, Amplifier/усилитель/m, Finale/финал/m",
        "Napkin/салфетка/f, Fork/вилка/f, Appetite/аппетит/m",
    ],
]
SHARED_THINGS = [
    "Scheme/план/m, Coffee/кофе/m, Megaphone/рупор/m, Wheel/колесо/n, Hideout/логово/n, Alibi/алиби/n, "
    "Sneakers/кеды/p, Cackle/хохот/m, Cape/плащ/m, Big Button/кнопка/f, Blimp/дирижабль/m",
    "Compass/компас/m, Flippers/ласты/p, Shanty/песня/f, Chest/сундук/m, Map/карта/f, Trident/трезубец/m, "
    "Current/течение/n, Spyglass/бинокль/m, Flag/флаг/m, Mutiny/бунт/m, Submarine/подлодка/f",
    "Helmet/шлем/m, Antenna/антенна/f, Rover/вездеход/m, Fuel/топливо/n, Robot/робот/m, Jetpack/ранец/m, "
    "Reactor/реактор/m, Portal/портал/m, Mirage/мираж/m, Fleet/флот/m, Paradox/парадокс/m",
]
DARK_ENERGY_THINGS = "Pipette/пипетка/f, Flask/колба/f, Centrifuge/центрифуга/f"


class Name(NamedTuple):
    english: str
    russian: str


def _entries(text):
    return [entry.split("/") for entry in text.split(", ")]


def _agree(adjective, gender):
    stem = adjective[:-2]
    plural = "ие" if stem[-1] in "гкх" else "ые"
    return {"m": adjective, "f": stem + "ая", "n": stem + "ое", "p": stem + plural}[gender]


def upgrade_name(world_index, target, n, is_dark):
    """The name of the n-th upgrade of a target: a disaster's index, "ALL" or "DE"."""
    if target == "ALL":
        things = _entries(SHARED_THINGS[world_index])
    elif target == "DE":
        things = _entries(DARK_ENERGY_THINGS)
    else:
        things = _entries(DISASTER_THINGS[world_index][int(target)])

    lap, place = divmod(n, len(things))
    grades = _entries(DARK_GRADES if is_dark else GRADES[world_index])

    # Neighbours in the list differ in both words, and no pair comes twice.
    first_of_three = lap - lap % 3
    grade = (lap + place) % len(grades) if is_dark else first_of_three + (lap + place) % 3
    if grade >= len(grades) or lap >= len(grades):
        raise SystemExit(f"World {world_index} has more {target} upgrades than names. Add things or grades.")
    english_grade, russian_grade = grades[grade]
    english, russian, gender = things[place]
    return Name(f"{english_grade} {english}", f"{_agree(russian_grade, gender)} {russian}")
