"""Shapes a text with Pango, fits it into a box and returns its outlines as SVG."""

import re
from collections import namedtuple
from ctypes import byref
from functools import cache

from .native import CAIRO_CONTENT_ALPHA, CAIRO_HINTING_OFF, PANGO_SCALE, PangoRectangle, cairo, gobject, pango

Box = namedtuple("Box", "x y width height")

ALIGNMENTS = {"left": 0, "center": 1, "right": 2}
VERTICAL_SHARE = {"top": 0, "middle": 0.5, "center": 0.5, "bottom": 1}
LOCALES = {"cn": "zh-cn", "tw": "zh-tw"}
RIGHT_TO_LEFT = {"ar"}
# Text is shaped at one size and scaled, so that Pango loads each font once.
SHAPING_SIZE = 64
SHRINK_STEP = 0.96
SMALLEST_SIZE = 4
WORD_JOINER = "\u2060"


@cache
def canvas():
    # Unbounded, because Cairo leaves out the glyphs that lie far outside a surface.
    return cairo.create(cairo.recording_surface_create(CAIRO_CONTENT_ALPHA, None))


@cache
def context(language):
    result = pango.cairo_create_context(canvas())
    options = cairo.font_options_create()
    cairo.font_options_set_hint_style(options, CAIRO_HINTING_OFF)
    cairo.font_options_set_hint_metrics(options, CAIRO_HINTING_OFF)
    pango.cairo_context_set_font_options(result, options)
    pango.context_set_round_glyph_positions(result, False)
    pango.context_set_language(result, pango.language_from_string(LOCALES.get(language, language).encode()))
    pango.context_set_base_dir(result, language in RIGHT_TO_LEFT)
    return result


class Layout:
    """A text shaped at SHAPING_SIZE."""

    def __init__(self, text, font, language, align="left"):
        # Pango would break a Korean word between any two syllables.
        text = re.sub(r"(?<=\S)(?=[가-힣])", WORD_JOINER, text)
        self.handle = pango.layout_new(context(language))
        description = pango.font_description_from_string(f"{font} {SHAPING_SIZE}px".encode())
        pango.layout_set_font_description(self.handle, description)
        pango.font_description_free(description)
        pango.layout_set_auto_dir(self.handle, False)
        pango.layout_set_alignment(self.handle, ALIGNMENTS[align])
        pango.layout_set_text(self.handle, text.encode(), -1)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        gobject.unref(self.handle)

    def wrap(self, width):
        pango.layout_set_width(self.handle, int(width * PANGO_SCALE))

    def extents(self):
        """The inked box and the box of the lines."""
        boxes = PangoRectangle(), PangoRectangle()
        pango.layout_get_extents(self.handle, *map(byref, boxes))
        return [Box(*(value / PANGO_SCALE for value in (b.x, b.y, b.width, b.height))) for b in boxes]

    def path(self, x, y, scale_x, scale_y):
        cairo.new_path(canvas())
        pango.cairo_layout_path(canvas(), self.handle)
        copy = cairo.copy_path(canvas())
        data, index, commands = copy.contents.data, 0, []
        while index < copy.contents.count:
            kind, length = data[index].header
            points = (data[index + offset].point for offset in range(1, length))
            commands.append("MLCZ"[kind] + " ".join(f"{x + u * scale_x:.2f} {y + v * scale_y:.2f}" for u, v in points))
            index += length
        cairo.path_destroy(copy)
        return "".join(commands)


def paint(path, fill, outline, outline_width):
    stroke = f'<path d="{path}" fill="none" stroke="{outline}" stroke-width="{2 * outline_width}"/>' if outline else ""
    return f'{stroke}<path d="{path}" fill="{fill}" stroke="none"/>'


def fit(text, font, language, box, size, fill, outline, outline_width, align, valign, by_ink=False):
    """`text` wrapped and shrunk until it lies inside `box`, outline included.

    Words are placed by their lines, so that neighbours share a baseline; `by_ink` centres a lone symbol.
    """
    margin = outline_width if outline else 0
    x, y, width, height = box[0] + margin, box[1] + margin, box[2] - 2 * margin, box[3] - 2 * margin
    with Layout(text, font, language, align) as layout:
        while True:
            scale = size / SHAPING_SIZE
            layout.wrap(width / scale)
            ink, lines = layout.extents()
            if (lines.width * scale <= width and ink.height * scale <= height) or size < SMALLEST_SIZE:
                break
            size *= SHRINK_STEP
        placed = ink if by_ink else lines
        top = (height - placed.height * scale) * VERTICAL_SHARE[valign] - placed.y * scale
        top = min(max(top, -ink.y * scale), height - (ink.y + ink.height) * scale)
        return paint(layout.path(x, y + top, scale, scale), fill, outline, outline_width)


def strip(characters, font, width, height, size, fill, outline, outline_width):
    """One character to a cell, on a common baseline, narrowed where the cell is too slim for it."""
    margin = 1 + (outline_width if outline else 0)
    with Layout("0", font, "en") as layout:
        zero, _ = layout.extents()
    scale = size / SHAPING_SIZE if size else min(height - 2 * margin, 0.86 * height) / zero.height
    top = (height - zero.height * scale) / 2 - zero.y * scale
    paths = []
    for index, character in enumerate(characters):
        with Layout(character, font, "en") as layout:
            ink, _ = layout.extents()
            narrowed = min(scale, (width - 2 * margin) / max(ink.width, zero.width))
            paths.append(layout.path((index + 0.5) * width - (ink.x + ink.width / 2) * narrowed, top, narrowed, scale))
    return paint("".join(paths), fill, outline, outline_width)
