"""The palette, and the colour and geometry functions that every art source can use."""

import math
import random

PALETTE = {
    "INK": "#3a2118",
    "CREAM": "#fff3d6",
    "RED": "#e0452c",
    "ORANGE": "#f58a2e",
    "GOLD": "#ffc83d",
    "TEAL": "#2f9c95",
    "WOOD": "#b9743c",
    "DUSK": "#6f5aa8",
}
NAMED_COLOURS = {"white": "#ffffff", "black": "#000000"}
# Shadows lean to a warm plum: mixing with black would make the colours muddy.
SHADOW = "#40141e"


def channels(colour):
    digits = NAMED_COLOURS.get(colour, colour).lstrip("#")
    return bytes.fromhex("".join(2 * digit for digit in digits) if len(digits) == 3 else digits)


def mix(colour, other, amount=0.5):
    amount = min(max(amount, 0), 1)
    return "#" + bytes(round(a + (b - a) * amount) for a, b in zip(channels(colour), channels(other))).hex()


def shade(colour, amount=0.2):
    return mix(colour, SHADOW, amount)


def tint(colour, amount=0.3):
    return mix(colour, "white", amount)


FILTERS = {"mix": mix, "shade": shade, "tint": tint}

GLOBALS = {
    **PALETTE,
    **FILTERS,
    "sin": lambda degrees: round(math.sin(math.radians(degrees)), 6),
    "cos": lambda degrees: round(math.cos(math.radians(degrees)), 6),
    "atan2": lambda y, x: math.degrees(math.atan2(y, x)),
    "sqrt": math.sqrt,
    "hypot": math.hypot,
    "pi": math.pi,
    "min": min,
    "max": max,
    "abs": abs,
    "zip": zip,
    "rng": lambda seed: random.Random(seed),
}
