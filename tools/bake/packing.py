"""Packs rectangles onto pages with a skyline."""

from collections import namedtuple

# Small pages decode in less than a frame's time, and let the game keep only what a scene really shows.
PAGE_SIDE = 1024
OWN_PAGE_AREA = 500_000
PAGE_WIDTHS = (128, 256, 384, 512, 640, 768, 896, PAGE_SIDE)

# `places` maps each key to its top-left corner.
Page = namedtuple("Page", "width height places")


def fill_page(sizes, page_width):
    """Puts as many of `sizes` as fit on one page, each as high up as it can go."""
    skyline = [(0, page_width, 0)]  # left, right, first free row
    places = {}
    for key, (width, height) in sizes.items():
        spots = [
            (max(row for start, end, row in skyline if start < left + width and end > left), left)
            for left, _, _ in skyline
            if left + width <= page_width
        ]
        y, x = min(spots, default=(PAGE_SIDE, 0))
        if y + height > PAGE_SIDE:
            continue
        places[key] = (x, y)
        skyline = [
            *((start, min(end, x), row) for start, end, row in skyline if start < x),
            (x, x + width, y + height),
            *((max(start, x + width), end, row) for start, end, row in skyline if end > x + width),
        ]
    right = max((x + sizes[key][0] for key, (x, _) in places.items()), default=0)
    return Page(right, max(row for _, _, row in skyline), places)


def pack(sizes):
    """Pages for a table of key -> (width, height)."""
    pages, waiting = [], {}
    for key, (width, height) in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0])):
        if width * height > OWN_PAGE_AREA or max(width, height) > PAGE_SIDE:
            pages.append(Page(width, height, {key: (0, 0)}))
        else:
            waiting[key] = (width, height)

    def waste(page):
        used = sum(waiting[key][0] * waiting[key][1] for key in page.places)
        return -used, page.width * page.height

    while waiting:
        pages.append(min((fill_page(waiting, width) for width in PAGE_WIDTHS), key=waste))
        waiting = {key: size for key, size in waiting.items() if key not in pages[-1].places}
    return pages
