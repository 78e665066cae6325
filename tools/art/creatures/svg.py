"""Outlines and paints, kept to the part of SVG that Qt renders.

Outline functions return path data, which adds up with `+`. Paint functions turn path data into
elements. Angles are degrees, clockwise from three o'clock.
"""

import math
import re

INK = "#1b1240"
WHITE = "#ffffff"
OUTLINE = 3
THIN = 2.2


def mix(colour, other, share):
    channels = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


def lighter(colour, share=0.3):
    return mix(colour, WHITE, share)


def darker(colour, share=0.2):
    return mix(colour, "#4a1470", share)


def polar(x, y, radius, angle):
    return x + radius * math.cos(math.radians(angle)), y + radius * math.sin(math.radians(angle))


def point(x, y):
    return f"{round(x, 1):g} {round(y, 1):g}"


def polyline(points):
    return "M" + "L".join(point(*each) for each in points)


def ellipse(x, y, rx, ry):
    half = f"A{point(rx, ry)} 0 0 1 "
    return f"M{point(x - rx, y)}{half}{point(x + rx, y)}{half}{point(x - rx, y)}Z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def dots(*circles):
    return "".join(circle(*each) for each in circles)


def box(x, y, width, height, corner=0):
    if not corner:
        return f"M{point(x, y)}h{width:g}v{height:g}h{-width:g}Z"
    across, down, c = width - 2 * corner, height - 2 * corner, corner
    turn = f"a{c} {c} 0 0 1 "
    return (f"M{point(x + c, y)}h{across:g}{turn}{c} {c}v{down:g}{turn}{-c} {c}"
            f"h{-across:g}{turn}{-c} {-c}v{-down:g}{turn}{c} {-c}Z")


def arc(x, y, radius, start, end):
    return (f"M{point(*polar(x, y, radius, start))}A{point(radius, radius)} 0 "
            f"{int(end - start > 180)} 1 {point(*polar(x, y, radius, end))}")


def star(x, y, outer, inner, tips=5, turn=-90):
    corners = (polar(x, y, inner if i % 2 else outer, turn + 180 * i / tips) for i in range(2 * tips))
    return polyline(corners) + "Z"


def sparkles(*places):
    return "".join(star(x, y, size, size * 0.33, 4) for x, y, size in places)


def scallop(x, y, radius, lobes):
    bulge = radius * math.sin(math.pi / lobes) * 1.12
    corners = [point(*polar(x, y, radius, 360 * i / lobes)) for i in range(lobes + 1)]
    return "M" + f"A{point(bulge, bulge)} 0 0 1 ".join(corners) + "Z"


def spokes(x, y, inner, outer, count, turn=0):
    angles = (turn + 360 * i / count for i in range(count))
    return "".join(polyline([polar(x, y, inner, a), polar(x, y, outer, a)]) for a in angles)


def rays(x, y, radius, count):
    step = 360 / count
    return "".join(arc(x, y, radius, i * step, (i + 0.5) * step) + f"L{point(x, y)}Z" for i in range(count))


def spiral(x, y, radius, turns=2, end=40):
    """Winds outward in quarter circles and stops at the angle `end`."""
    quarters = round(turns * 4)
    reach = [radius * (0.1 + 0.9 * i / quarters) for i in range(quarters + 1)]
    corners = [point(*polar(x, y, r, end - 90 * (quarters - i))) for i, r in enumerate(reach)]
    bends = [(a + b) / 2 for a, b in zip(reach, reach[1:])]
    return "M" + corners[0] + "".join(f"A{point(r, r)} 0 0 1 {to}" for r, to in zip(bends, corners[1:]))


def fade(*colours):
    """A paint that runs through the colours from top to bottom."""
    return "url(#fade" + "".join("-" + colour[1:] for colour in colours) + ")"


def shaded(colour):
    return fade(lighter(colour), colour, darker(colour, 0.16)) if colour.startswith("#") else colour


def flat(outline, paint, opacity=1):
    veil = f' fill-opacity="{opacity}"' if opacity < 1 else ""
    return f'<path d="{outline}" fill="{paint}"{veil}/>\n'


def line(outline, colour=INK, width=THIN, opacity=1):
    veil = f' stroke-opacity="{opacity}"' if opacity < 1 else ""
    return f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width:g}"{veil}/>\n'


def inked(outline, paint, width=THIN):
    return f'<path d="{outline}" fill="{paint}" stroke="{INK}" stroke-width="{width:g}"/>\n'


def solid(outline, colour, width=OUTLINE):
    return inked(outline, shaded(colour), width)


def merged(outline, colour, width=OUTLINE):
    """Overlapping shapes under one common outline."""
    return line(outline, INK, 2 * width) + flat(outline, shaded(colour))


def cord(outline, colour, width=3, edge=THIN):
    return line(outline, INK, width + 2 * edge) + line(outline, colour, width)


def glow(x, y, radius, colour, opacity=1):
    return flat(circle(x, y, radius), f"url(#glow-{colour[1:]})", opacity)


def fading(outline, colour, opacity=1):
    """A shape that thins out to nothing at its foot."""
    return flat(outline, f"url(#veil-{colour[1:]})", opacity)


def placed(drawing, x, y, scale=1, turn=0, mirrored=False):
    steps = f"translate({point(x, y)})"
    if turn:
        steps += f" rotate({turn:g})"
    if scale != 1 or mirrored:
        steps += f" scale({-scale if mirrored else scale:g} {scale:g})"
    return f'<g transform="{steps}">\n{drawing}</g>\n'


def strewn(drawing, *places):
    return "".join(placed(drawing, *place) for place in places)


def _gradient(name):
    kind, *colours = name.split("-")
    if kind == "fade":
        stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2g}" stop-color="#{colour}"/>'
                        for i, colour in enumerate(colours))
    else:
        stops = (f'<stop offset="0" stop-color="#{colours[0]}"/>'
                 f'<stop offset="1" stop-color="#{colours[0]}" stop-opacity="0"/>')
    if kind == "glow":
        return f'<radialGradient id="{name}" cx="0.5" cy="0.5" r="0.5">{stops}</radialGradient>\n'
    return f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">{stops}</linearGradient>\n'


def document(drawing, width=128, height=128):
    gradients = "".join(map(_gradient, sorted(set(re.findall(r"url\(#(.+?)\)", drawing)))))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">\n'
            f"<defs>\n{gradients}</defs>\n"
            f'<g stroke-linecap="round" stroke-linejoin="round" fill-rule="nonzero">\n{drawing}</g>\n</svg>\n')
