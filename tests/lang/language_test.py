"""Holds the baked language files against the English one. The argument is the folder of the .lang files."""

import json
import re
import sys
from pathlib import Path

CODES = "ko ja cn tw ru de fr pt gl th id vi ar".split()
FORMAT_MARK = re.compile(r"%[ds]|\{\d*\}")
# Thousands may be grouped by a comma, a stop or a no-break space, and a fraction set off by a comma or a stop.
NUMBER = re.compile(r"[0-9]+(?:[.,\u00a0\u202f][0-9]+)*")
# The game writes its own figures as 250,000 in every language, so the texts beside them do too.
GROUPED_OTHERWISE = re.compile(r"(?<![0-9.,])[0-9]{1,3}(?:[.\u00a0\u202f ][0-9]{3})+(?![0-9])")


def numbers(text):
    text = re.sub(r"(?<=[0-9])만", "0000", text)  # Korean counts money in tens of thousands.
    return sorted(re.sub(r"\D", "", number) for number in NUMBER.findall(FORMAT_MARK.sub(" ", text)))


def marks(text):
    """Numbered marks may change places; the others are filled in order."""
    found = FORMAT_MARK.findall(text)
    return sorted(found) if all(mark[1].isdigit() for mark in found) else found


def faults(english, texts):
    for key in sorted(english.keys() ^ texts.keys()):
        yield f"{key} is {'missing' if key in english else 'unknown'}"
    for key in sorted(english.keys() & texts.keys()):
        for aspect in (numbers, marks):
            if aspect(texts[key]) != aspect(english[key]):
                yield f"{key} has other {aspect.__name__}: {texts[key]!r} for {english[key]!r}"
        if english[key].strip() and not texts[key].strip():
            yield f"{key} is empty"
        if grouped := GROUPED_OTHERWISE.search(texts[key]):
            yield f"{key} groups {grouped[0]!r} otherwise than the game's 250,000"


def main(folder, codes):
    def load(code):
        return json.loads((folder / f"{code}.lang").read_text(encoding="utf-8"))

    english = load("en")
    found = [f"{code}: {fault}" for code in codes for fault in faults(english, load(code))]
    print("\n".join(found) or f"{len(english)} texts agree in {len(codes) + 1} languages")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]), sys.argv[2:] or CODES))
