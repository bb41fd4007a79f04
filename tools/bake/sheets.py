"""Writes a sheet (its pages and its property list) or a loose picture."""

import plistlib
from pathlib import PurePosixPath

from PIL import Image

from .cache import digest, install, write_if_changed
from .packing import pack
from .raster import CACHE_FORMAT, Cutout, cut_out, save, untrimmed

PADDING = 2
# A large frame of one colour, such as a dimming veil, is packed as a swatch this wide and stretched when drawn: the same
# picture on the screen, in a sliver of the memory.
SWATCH_SIDE = 2
SWATCH_FROM_AREA = 256 * 256


def extruded(image):
    """The picture with its edges repeated into the padding, so that scaling never blends in a neighbour."""
    width, height = image.size
    result = image.crop((-PADDING, -PADDING, width + PADDING, height + PADDING))
    for step in range(PADDING):
        for source, target in ((PADDING, step), (PADDING + width - 1, PADDING + width + step)):
            result.paste(result.crop((source, 0, source + 1, result.height)), (target, 0))
        for source, target in ((PADDING, step), (PADDING + height - 1, PADDING + height + step)):
            result.paste(result.crop((0, source, result.width, source + 1)), (0, target))
    return result


def packed(cutout, store):
    """The cutout as it goes onto a page."""
    if cutout.width * cutout.height < SWATCH_FROM_AREA:
        return cutout
    with Image.open(cutout.file) as visible:
        colours = visible.convert("RGBA").getcolors(1)
    if not colours:
        return cutout
    colour = colours[0][1]
    key = digest("swatch", CACHE_FORMAT, SWATCH_SIDE, colour)
    file = store.fetch(key, ".png", lambda path: save(Image.new("RGBA", (SWATCH_SIDE, SWATCH_SIDE), colour), path))
    return Cutout(file, key, cutout.x, cutout.y, SWATCH_SIDE, SWATCH_SIDE)


def page_file(page, cutouts, store):
    def render(path):
        image = Image.new("RGBA", (page.width, page.height))
        for pixels, corner in page.places.items():
            with Image.open(cutouts[pixels].file) as visible:
                image.paste(extruded(visible), corner)
        save(image, path)

    return store.fetch(digest("page", CACHE_FORMAT, PADDING, page), ".png", render)


def bake_sheet(product, store, out):
    path = PurePosixPath(product.path)
    cut = [(frame, cut_out(frame, store)) for frame in product.frames]
    pages, frames = [], {}
    # A language has pages of its own, so that the game never decodes another language's words.
    for language in dict.fromkeys(frame.language for frame in product.frames):
        suffix = f"@{language}" if language else ""
        group = [(frame, cutout) for frame, cutout in cut if frame.language == language]
        forms = {cutout.pixels: packed(cutout, store) for _, cutout in group if cutout.width}
        cutouts = {form.pixels: form for form in forms.values()}
        sizes = {pixels: (c.width + 2 * PADDING, c.height + 2 * PADDING) for pixels, c in cutouts.items()}
        places = {}
        for number, page in enumerate(pack(sizes)):
            file = f"{path.stem}.{number}{suffix}.png"
            install(page_file(page, cutouts, store), out / path.with_name(file))
            places |= {pixels: (len(pages), x + PADDING, y + PADDING) for pixels, (x, y) in page.places.items()}
            pages.append({"file": file, "width": page.width, "height": page.height})
        for frame, cutout in group:
            form = forms.get(cutout.pixels, cutout)
            page_number, x, y = places[form.pixels] if cutout.width else (0, 0, 0)
            entry = frames[frame.name + suffix] = {
                "page": page_number,
                "x": x,
                "y": y,
                "width": cutout.width,
                "height": cutout.height,
                "offsetX": cutout.x,
                "offsetY": cutout.y,
                "sourceWidth": frame.width,
                "sourceHeight": frame.height,
            }
            if form.pixels != cutout.pixels:
                entry |= {"packedWidth": form.width, "packedHeight": form.height}
    write_if_changed(out / path, plistlib.dumps({"pages": pages, "frames": frames}))
    return [str(path), *(str(path.with_name(page["file"])) for page in pages)]


def bake_picture(path, frame, store, out):
    path = PurePosixPath(path)
    if frame.language:
        path = path.with_stem(f"{path.stem}@{frame.language}")
    key = digest("picture", CACHE_FORMAT, frame.svg)
    install(store.fetch(key, ".png", lambda file: save(untrimmed(frame, cut_out(frame, store)), file)), out / path)
    return str(path)


def bake_product(product, store, out):
    """Returns the paths written, relative to `out`."""
    if product.is_sheet:
        return bake_sheet(product, store, out)
    return [bake_picture(product.path, frame, store, out) for frame in product.frames]
