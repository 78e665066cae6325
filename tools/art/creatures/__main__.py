"""Draws the mollarks, their worlds and the logo into resources/. Run: python3 -B tools/art/creatures"""

from pathlib import Path

import city
import desert
import emblems
import reef
import scenery
from anatomy import leg
from svg import document

RESOURCES = Path(__file__).resolve().parents[3] / "resources"

# Mollarks, skyline, ground, the postcard's ground colour and the disasters that pose on it.
WORLDS = (
    (city.MOLLARKS, scenery.city_skyline, scenery.city_ground, "#2a1a66", (2, 3, 0)),
    (reef.MOLLARKS, scenery.reef_skyline, scenery.reef_ground, "#08566b", (5, 9, 4)),
    (desert.MOLLARKS, scenery.desert_skyline, scenery.desert_ground, "#6b2820", (1, 3, 2)),
)


def write(name, text):
    path = RESOURCES / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def write_mollark(folder, name, mollark):
    body = f"{folder}/mollarks/{name}"
    write(f"{body}.qml", f'import Mollarks\n\nMollark {{ body: "{body}" }}\n')
    write(f"{body}_awake.svg", document(mollark.awake()))
    write(f"{body}_dozing.svg", document(mollark.dozing()))
    write(f"{folder}/previews/{name}.svg", document(mollark.standing()))
    write(f"{folder}/icons/{name}.svg", document(mollark.avatar()))
    write(f"{folder}/backdrops/{name}.svg", document(mollark.backdrop))


def write_world(folder, designs, skyline, ground, ground_colour, posing):
    mollarks = [design() for design in designs]
    for index, mollark in enumerate(mollarks):
        write_mollark(folder, f"mollark_{index}", mollark)
    write(f"{folder}/background.svg", document(skyline() + ground(), scenery.WIDTH, scenery.HEIGHT))
    postcard = scenery.postcard(skyline(), ground_colour, [mollarks[index] for index in posing])
    write(f"{folder}/preview.svg", document(postcard, *scenery.POSTCARD))


def write_shared():
    write("art/mollark/leg.svg", document(leg(), 24, 26))
    write("art/mollark/wheel.svg", document(emblems.wheel()))
    write("art/mollark/zzz.svg", document(emblems.snore()))
    write("art/mollark/mascot.svg", document(city.mascot().standing()))
    write("art/logo.svg", document(emblems.logo(), 480, 160))


if __name__ == "__main__":
    write_shared()
    for number, world in enumerate(WORLDS):
        write_world(f"worlds/{number}", *world)
