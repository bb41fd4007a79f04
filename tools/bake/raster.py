"""Turns a frame's SVG into trimmed pixels, through the cache."""

import hashlib
import json
from collections import namedtuple
from ctypes import POINTER, byref, create_string_buffer

from PIL import Image, PngImagePlugin

from .cache import digest
from .errors import BakeError
from .native import CAIRO_FORMAT_ARGB32, GError, RsvgRectangle, cairo, gobject, rsvg

# Raise it when the same SVG should give other pixels or another cached form.
CACHE_FORMAT = 1
FAST_COMPRESSION = 1

# The visible part of a frame: its cached picture, a hash of its pixels and its place in the frame.
Cutout = namedtuple("Cutout", "file pixels x y width height")


def rasterise(frame):
    error, svg = POINTER(GError)(), frame.svg.encode()
    handle = rsvg.new_from_data(svg, len(svg), byref(error))
    if handle:
        pixels = create_string_buffer(4 * frame.width * frame.height)
        surface = cairo.image_surface_create_for_data(
            pixels, CAIRO_FORMAT_ARGB32, frame.width, frame.height, 4 * frame.width
        )
        canvas = cairo.create(surface)
        rsvg.render_document(handle, canvas, byref(RsvgRectangle(0, 0, frame.width, frame.height)), byref(error))
        cairo.destroy(canvas)
        cairo.surface_destroy(surface)
        gobject.unref(handle)
    if error:
        raise BakeError(f"{frame.name}: {error.contents.message.decode().strip()}")
    return Image.frombytes("RGBA", (frame.width, frame.height), pixels.raw, "raw", "BGRa")


def save(image, path, **options):
    image.save(path, "PNG", compress_level=FAST_COMPRESSION, **options)


def cut_out(frame, store):
    def render(path):
        image = rasterise(frame)
        left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 0, 0)
        image = image.crop((left, top, max(right, 1), max(bottom, 1)))
        pixels = digest(image.size, hashlib.sha256(image.tobytes()).digest())
        notes = PngImagePlugin.PngInfo()
        notes.add_text("cutout", json.dumps([pixels, left, top, right - left, bottom - top]))
        save(image, path, pnginfo=notes)

    file = store.fetch(digest("frame", CACHE_FORMAT, frame.svg), ".png", render)
    with Image.open(file) as image:
        return Cutout(file, *json.loads(image.info["cutout"]))


def untrimmed(frame, cutout):
    image = Image.new("RGBA", (frame.width, frame.height))
    with Image.open(cutout.file) as visible:
        image.paste(visible, (cutout.x, cutout.y))
    return image
