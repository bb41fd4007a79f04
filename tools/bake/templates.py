"""Runs an art source and collects the sheets and pictures it declares, as finished SVG documents."""

import itertools
import re
import traceback
from collections import namedtuple
from functools import cache

import jinja2

from . import drawing, lettering
from .drawing import PALETTE
from .errors import BakeError
from .texts import DEFAULT_LANGUAGE, load_languages, read_json

# `language` is None for the plain frame.
Frame = namedtuple("Frame", "name language width height svg")
Product = namedtuple("Product", "path is_sheet frames")
# `files` and `keys` are the templates and texts that the source read.
Expansion = namedtuple("Expansion", "products files keys")
Words = namedtuple("Words", "key language args font style")

INK = PALETTE["INK"]
HEAVY_FONT = "fonts/37T.ttf"
# The named fonts cover these languages; the others always take their own entry of the font table.
NAMED_FONT_LANGUAGES = {"en", "ko"}

# A frame's body is rendered once, with marks where the language or the frame's own numbering matters.
UID_MARK = re.compile(r"uid_\d+_")
WORDS_MARK = re.compile(r"<!--words (\d+)-->")
ONLY_MARK = re.compile(r"<!--only (\w+)-->(.*?)<!--end only-->", re.DOTALL)
PLACEHOLDER = re.compile(r"\{(\d*)\}|%[ds]")

languages_of = cache(load_languages)


def document(width, height, body):
    numbers = {}
    body = UID_MARK.sub(lambda mark: f"u{numbers.setdefault(mark[0], len(numbers))}_", body)
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width}" height="{height}"><g stroke-linejoin="round" stroke-linecap="round">{body}</g></svg>'
    )


def fill_in(text, args):
    order = itertools.count()
    return PLACEHOLDER.sub(lambda mark: str(args[int(mark[1] or next(order))]), text) if args else text


class Recorder:
    """The functions that a source calls to declare its pictures; see docs/art.md."""

    EXPORTS = ("sheet", "frame", "picture", "digits", "words", "glyphs", "only", "text", "uid")

    def __init__(self, assets):
        self.languages = languages_of(assets)
        self.fonts = read_json(assets / "fonts.json")
        self.products = []
        self.keys = set()
        self.open_sheet = None
        self.pending_words = []
        self.uids = itertools.count()

    def sheet(self, path, caller):
        self.open_sheet = Product(path.removeprefix("res/"), True, [])
        caller()
        self.products.append(self.open_sheet)
        self.open_sheet = None
        return ""

    def frame(self, name, width, height, caller):
        if not self.open_sheet:
            raise BakeError(f"the frame {name} is outside any sheet")
        if any(frame.name == name for frame in self.open_sheet.frames):
            raise BakeError(f"the frame {name} is in its sheet twice")
        self.open_sheet.frames.extend(self.variants(name, width, height, caller()))
        return ""

    def picture(self, path, width, height, caller):
        path = path.removeprefix("res/")
        self.products.append(Product(path, False, self.variants(path, width, height, caller())))
        return ""

    def digits(self, path, width, height, characters="0123456789", fill="#fff", outline=None, outline_width=2,
               size=None, font=HEAVY_FONT):
        body = lettering.strip(characters, self.font(font), width, height, size, fill, outline, outline_width)
        return self.picture(path, width * len(characters), height, lambda: body)

    def words(self, key, x, y, w, h, size=40, fill=INK, outline=None, outline_width=4, align="center",
              valign="middle", lang=None, args=(), only=None, font=HEAVY_FONT):
        args = args if isinstance(args, (list, tuple)) else [args]
        style = ((x, y, w, h), size, fill, outline, outline_width, align, valign)
        self.pending_words.append(Words(key, only or lang, args, font, style))
        self.keys.add(key)
        mark = f"<!--words {len(self.pending_words) - 1}-->"
        return self.only(only, lambda: mark) if only else mark

    def glyphs(self, literal, x, y, w, h, size=None, fill=INK, outline=None, outline_width=4, align="center",
               valign="middle", lang=DEFAULT_LANGUAGE, font=HEAVY_FONT):
        return lettering.fit(str(literal), self.font(font, lang), lang, (x, y, w, h), size or 1.3 * h, fill, outline,
                             outline_width, align, valign, by_ink=True)

    def only(self, language, caller):
        body = ONLY_MARK.sub(lambda mark: mark[2] if mark[1] == language else "", caller())
        return f"<!--only {language}-->{body}<!--end only-->"

    def text(self, key, lang=DEFAULT_LANGUAGE):
        self.keys.add(key)
        if key not in self.languages.get(lang, {}):
            raise BakeError(f'there is no text {key} in the language "{lang}"')
        return self.languages[lang][key]

    def uid(self):
        return f"uid_{next(self.uids)}_"

    def font(self, file, language=DEFAULT_LANGUAGE):
        file = file if language in NAMED_FONT_LANGUAGES else None
        for entry in self.fonts:
            if file in entry.get("files", [file]) and language in entry.get("languages", [language]):
                return entry["font"]
        raise BakeError(f"fonts.json has no font for {language}")

    def variants(self, name, width, height, body):
        """The plain frame, then one frame for each language in which it looks different."""
        width, height = round(width), round(height)
        plain = self.translate(body, DEFAULT_LANGUAGE)
        frames = [Frame(name, None, width, height, document(width, height, plain))]
        singled_out = {language for language, _ in ONLY_MARK.findall(body)}
        shared = [self.pending_words[int(index)] for index in WORDS_MARK.findall(ONLY_MARK.sub("", body))]
        keys = [words.key for words in shared if not words.language]
        for language, table in self.languages.items():
            wanted = language in singled_out or (keys and all(key in table for key in keys))
            if wanted and language != DEFAULT_LANGUAGE and (variant := self.translate(body, language)) != plain:
                frames.append(Frame(name, language, width, height, document(width, height, variant)))
        return frames

    def translate(self, body, language):
        def draw(mark):
            words = self.pending_words[int(mark[1])]
            code = words.language or language
            text = fill_in(self.text(words.key, code), words.args)
            return lettering.fit(text, self.font(words.font, code), code, *words.style)

        return WORDS_MARK.sub(draw, ONLY_MARK.sub(lambda mark: mark[2] if mark[1] == language else "", body))


class RecordingLoader(jinja2.FileSystemLoader):
    def __init__(self, folders):
        super().__init__(folders)
        self.names = set()

    def get_source(self, environment, template):
        self.names.add(template)
        return super().get_source(environment, template)


def describe(error):
    """The error with the template lines that led to it."""
    frames = traceback.extract_tb(error.__traceback__)
    trail = "".join(f"\n  {frame.filename}:{frame.lineno}" for frame in frames if frame.filename.endswith(".j2"))
    return f"{error}{trail}"


def expand(source, assets, store):
    art = assets / "art"
    root = art if source.is_relative_to(art) else source.parent
    loader = RecordingLoader([root, art])
    compiled = store.folder / "templates"
    compiled.mkdir(parents=True, exist_ok=True)
    environment = jinja2.Environment(
        loader=loader,
        undefined=jinja2.StrictUndefined,
        extensions=["jinja2.ext.do", "jinja2.ext.loopcontrols"],
        bytecode_cache=jinja2.FileSystemBytecodeCache(str(compiled)),
        auto_reload=False,
    )
    recorder = Recorder(assets)
    environment.filters.update(drawing.FILTERS)
    environment.globals.update(drawing.GLOBALS, **{name: getattr(recorder, name) for name in Recorder.EXPORTS})
    try:
        environment.get_template(source.relative_to(root).as_posix()).render()
    except Exception as error:  # A template can raise anything; its author needs the line.
        raise BakeError(describe(error)) from None
    return Expansion(recorder.products, sorted(loader.names), sorted(recorder.keys))
