"""Writes SVG Tiny 1.2. That has no clip paths, so patterns are cut to shape here, as polygons."""

import math
import re
import zlib

# The game replaces these with a layer's colours.
FIRST, SECOND, THIRD = "#ff00ff", "#00ffff", "#ffff00"
WHITE, BLACK, NIGHT = "#ffffff", "#000000", "#0b1628"

_definitions = {}


def number(value):
    return f"{round(value, 2) + 0:g}"


def element(tag, body="", **attributes):
    text = "".join(f' {name.replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'
                   for name, value in attributes.items() if value is not None)
    return f"<{tag}{text}>\n{body}</{tag}>\n" if body else f"<{tag}{text}/>\n"


def document(width, height, *parts):
    body = "".join(parts)
    used = "".join(_definitions[name] for name in sorted(set(re.findall(r"url\(#(\w+)\)", body))))
    return element("svg", (element("defs", used) if used else "") + body, xmlns="http://www.w3.org/2000/svg",
                   version="1.2", baseProfile="tiny", viewBox=f"0 0 {width} {height}", stroke_linecap="round",
                   stroke_linejoin="round")


# Paint

def mix(colour, other, share):
    channels = ((int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def _gradient(tag, stops, **geometry):
    """The stops are evenly spaced; each is a colour, or a colour and its opacity."""
    stops = [(stop, None) if isinstance(stop, str) else stop for stop in stops]
    body = "".join(element("stop", offset=i / (len(stops) - 1), stop_color=colour, stop_opacity=opacity)
                   for i, (colour, opacity) in enumerate(stops))
    name = f"g{zlib.crc32((tag + body + str(geometry)).encode()):08x}"
    _definitions[name] = element(tag, body, id=name, **geometry)
    return f"url(#{name})"


def linear(*stops, to=(0, 1)):
    return _gradient("linearGradient", stops, x1=0, y1=0, x2=to[0], y2=to[1])


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return _gradient("radialGradient", stops, cx=centre[0], cy=centre[1], r=radius)


def metal(colour):
    return linear(mix(colour, WHITE, 0.7), colour, mix(colour, BLACK, 0.3), mix(colour, WHITE, 0.25), to=(1, 1))


# Elements. A shape is path data or a list of points.

def _data(shape):
    return shape if isinstance(shape, str) else "M" + " ".join(f"{round(x, 1):g},{round(y, 1):g}" for x, y in shape) + "Z"


def fill(shape, paint, opacity=None, edge=None, width=None):
    if not shape:
        return ""
    return element("path", d=_data(shape), fill=paint, fill_rule="evenodd", opacity=opacity, stroke=edge,
                   stroke_width=width)


def line(shape, paint, width, opacity=None):
    return element("path", d=_data(shape), fill="none", stroke=paint, stroke_width=width, opacity=opacity)


def oval(x, y, rx, ry, paint, opacity=None):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=paint, opacity=opacity)


def disc(x, y, radius, paint, opacity=None):
    return element("circle", cx=x, cy=y, r=radius, fill=paint, opacity=opacity)


def ring(x, y, radius, paint, width, opacity=None):
    return element("circle", cx=x, cy=y, r=radius, fill="none", stroke=paint, stroke_width=width, opacity=opacity)


def box(x, y, width, height, paint, corner=None, opacity=None):
    return element("rect", x=x, y=y, width=width, height=height, rx=corner, fill=paint, opacity=opacity)


def glow(x, y, radius, colour, opacity):
    return disc(x, y, radius, radial((colour, opacity), (colour, opacity * 0.4), (colour, 0)))


def place(body, x, y, size=100, turn=0):
    """Centres on a point something that was drawn in a box of 100 by 100."""
    rotation = f" rotate({number(turn)})" if turn else ""
    return element("g", body, transform=f"translate({number(x)} {number(y)}){rotation} scale({size / 100:g}) translate(-50 -50)")


def around(body, count):
    """Repeats something about the centre of its box of 100."""
    return "".join(place(body, 50, 50, turn=360 * i / count) for i in range(count))


def flipped(body, axis):
    return element("g", body, transform=f"matrix(-1 0 0 1 {2 * axis} 0)")


def paired(body, axis):
    return body + flipped(body, axis)


# Geometry. Path data here is one outline of absolute M, L, Q and C commands.

def _commands(data):
    for letter, numbers in re.findall(r"([MLQC])([^MLQCZ]*)", data):
        values = [float(value) for value in re.findall(r"-?[\d.]+", numbers)]
        yield letter, list(zip(values[::2], values[1::2]))


def symmetric(half, axis):
    """The whole outline, of a half that begins and ends on the axis."""
    commands = list(_commands(half))
    back = []
    for (_, before), (letter, points) in zip(commands, commands[1:]):
        back.append(letter + " ".join(f"{2 * axis - x:g},{y:g}" for x, y in (before[-1:] + points[:-1])[::-1]))
    return f"{half} {' '.join(reversed(back))}Z"


def flatten(data, steps=10):
    outline = []
    for letter, points in _commands(data):
        if letter in "ML":
            outline += points
            continue
        controls = outline[-1:] + points
        for step in range(1, steps + 1):
            t, level = step / steps, controls
            while len(level) > 1:
                level = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(level, level[1:])]
            outline += level
    return outline


def polar(x, y, radius, degrees):
    """Clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def polygon(x, y, radius, corners, turn=0):
    return [polar(x, y, radius, turn + 360 * i / corners) for i in range(corners)]


def star(x, y, radius, tips=5, waist=0.45, turn=0):
    return [polar(x, y, radius * (waist if i % 2 else 1), turn + 180 * i / tips) for i in range(2 * tips)]


def rectangle(x, y, width, height):
    return [(x, y), (x + width, y), (x + width, y + height), (x, y + height)]


def scaled(points, x, y, factor):
    return [(x + (px - x) * factor, y + (py - y) * factor) for px, py in points]


def clip(points, window):
    """The part of a polygon inside a window that is convex and clockwise."""
    for (ax, ay), (bx, by) in zip(window, window[1:] + window[:1]):
        depths = [(bx - ax) * (y - ay) - (by - ay) * (x - ax) for x, y in points]
        kept = []
        for i, (point, depth) in enumerate(zip(points, depths)):
            before, depth_before = points[i - 1], depths[i - 1]
            if (depth >= 0) != (depth_before >= 0):
                t = depth_before / (depth_before - depth)
                kept.append((before[0] + (point[0] - before[0]) * t, before[1] + (point[1] - before[1]) * t))
            if depth >= 0:
                kept.append(point)
        points = kept
    return points
