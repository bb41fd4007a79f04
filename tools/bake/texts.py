"""The language files, and the files that are copied as they are."""

import json

from .errors import BakeError

DEFAULT_LANGUAGE = "en"
PICTURE_ONLY_PREFIX = "KO_"


def read_json(path, **options):
    try:
        return json.loads(path.read_bytes(), **options)
    except ValueError as error:
        raise BakeError(f"{path}: {error}") from None


def load_languages(assets):
    """Every language's table of key to text, merged from its area files."""
    languages = {}
    for path in sorted(assets.glob("lang/*/*.json")):
        table = languages.setdefault(path.parent.name, {})
        for key, text in read_json(path, object_pairs_hook=list):
            if key in table:
                raise BakeError(f"{path}: the key {key} is defined twice in this language")
            if not isinstance(text, str):
                raise BakeError(f"{path}: the value of {key} is not a text")
            table[key] = text
    return languages


def text_outputs(assets, languages):
    """Output path -> contents, for everything that needs no rendering."""
    outputs = {"fonts.json": (assets / "fonts.json").read_bytes()}
    for code, table in languages.items():
        shipped = {key: text for key, text in table.items() if not key.startswith(PICTURE_ONLY_PREFIX)}
        outputs[f"lang/{code}.lang"] = json.dumps(shipped, ensure_ascii=False, indent=0).encode()
    for path in sorted(assets.glob("files/**/*")):
        if path.is_file():
            outputs[path.relative_to(assets / "files").as_posix()] = path.read_bytes()
    return outputs
