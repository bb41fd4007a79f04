"""A labelled overview of everything that one art source draws."""

import re
from concurrent.futures import ProcessPoolExecutor
from itertools import repeat
from multiprocessing import get_context

from PIL import Image, ImageDraw, ImageFont

from .raster import cut_out, save, untrimmed
from .templates import expand

WIDTH = 1920
GAP = 10
LABEL_HEIGHT = 18
PAPER, BACKDROP, LABEL = "#4a4652", "#8d8a99", "#ffffff"


def write_contact_sheet(options, assets, store, jobs):
    chosen = {}
    for product in expand(options.source.resolve(), assets, store).products:
        for frame in product.frames:
            if frame.language in (None, options.lang) and re.search(options.only, frame.name):
                chosen[product.path, frame.name] = frame
    frames = list(chosen.values())
    # Pango has started threads in this process, so the workers must not be plain forks of it.
    with ProcessPoolExecutor(jobs, get_context("spawn")) as pool:
        cutouts = list(pool.map(cut_out, frames, repeat(store), chunksize=4))

    font = ImageFont.load_default()
    tiles, x, y, row_height = [], GAP, GAP, 0
    for frame, cutout in zip(frames, cutouts):
        image = untrimmed(frame, cutout)
        image.thumbnail((min(options.cell, WIDTH - 2 * GAP), options.cell), Image.LANCZOS)
        label = f"{frame.name.removesuffix('.png')} {frame.width}x{frame.height}"
        width = max(image.width, int(font.getlength(label)))
        if x + width > WIDTH - GAP and x > GAP:
            x, y, row_height = GAP, y + row_height + GAP, 0
        tiles.append((image, label, x, y))
        x, row_height = x + width + GAP, max(row_height, image.height + LABEL_HEIGHT)

    sheet = Image.new("RGB", (WIDTH, y + row_height + GAP), PAPER)
    pen = ImageDraw.Draw(sheet)
    for image, label, x, y in tiles:
        pen.rectangle((x, y, x + image.width - 1, y + image.height - 1), BACKDROP)
        sheet.paste(image, (x, y), image)
        pen.text((x, y + image.height + 3), label, LABEL, font)
    options.picture.parent.mkdir(parents=True, exist_ok=True)
    save(sheet, options.picture)
    print(f"{options.picture}: {len(frames)} frames, {sheet.width} x {sheet.height}")
