"""Bakes the music, effects and voices. docs/sound.md describes the sources.

Listing the jobs happens on every build, so this module only reads text; numpy is loaded when a job is rendered.
"""

import hashlib
import tomllib
from dataclasses import dataclass
from functools import cache
from pathlib import Path

# A customer's lines are numbered files: busCharIn4_2 is the third greeting of kind 4.
CUSTOMER_FILES = {"greeting": "busCharIn", "delight": "busCharSuccess", "disappointment": "busCharFail", "poster": "boardChar"}


@dataclass(frozen=True)
class Job:
    stem: str
    source: Path

    @property
    def output(self):
        return f"sound/{self.stem}.mp3"

    @property
    def digest(self):
        inputs = {name: value for name, value in vars(self).items() if name != "source"}
        return hashlib.sha256(_code_digest() + repr(inputs).encode()).hexdigest()


@dataclass(frozen=True)
class MusicJob(Job):
    track: dict
    style: dict
    abc: str

    def render(self, path):
        from . import arranger, leadsheet, master

        master.write_loop(arranger.perform(leadsheet.read(self.abc), self.track, self.style), path)


@dataclass(frozen=True)
class EffectJob(Job):
    layers: list
    quiet: bool
    wait: float = 0

    def render(self, path):
        from . import master, recipe

        master.write_effect(recipe.render(self.layers, seed=self.stem), path, self.quiet, self.wait)


def jobs(assets_dir):
    """One job for each sound file."""
    found = {}
    for job in (*_music_jobs(Path(assets_dir) / "music"), *_effect_jobs(Path(assets_dir) / "effects")):
        if found.setdefault(job.stem, job) is not job:
            raise ValueError(f"{job.source}: {job.stem} is also made by {found[job.stem].source}")
    return list(found.values())


def _music_jobs(folder):
    source = folder / "tracks.toml"
    styles = _load(folder / "styles.toml")
    themes = {path.stem: path.read_text(encoding="utf-8") for path in (folder / "themes").glob("*.abc")}
    for stem, track in _load(source).items():
        yield MusicJob(stem, source, track, _named(styles, track["style"], source), _named(themes, track["theme"], source))


def _effect_jobs(folder):
    voices_file, parts_file = folder / "voices.toml", folder / "parts.toml"
    cast, parts = _load(voices_file), _load(parts_file)

    def resolve(layer, source):
        """Puts parts and voices in place of their names, so that a job holds everything it depends on."""
        if "use" in layer:
            return layer | {"use": [resolve(inner, parts_file) for inner in _named(parts, layer["use"], source)]}
        if "say" in layer:
            return layer | {"who": _named(cast, layer["who"], source)["voice"]}
        return layer

    for character in cast.values():
        for mood, prefix in CUSTOMER_FILES.items():
            for variant, line in enumerate(character.get(mood, [])):
                stem = f"busChar/{prefix}{character['kind']}_{variant}"
                yield EffectJob(stem, voices_file, [{"say": line, "who": character["voice"]}], quiet=False)

    for source in sorted(set(folder.glob("*.toml")) - {voices_file, parts_file}):
        for level, recipes in _load(source).items():
            quiet = _named({"normal": False, "quiet": True}, level, source)
            for stem, recipe in recipes.items():
                # A table is a recipe that waits before it is heard: { wait = 0.7, layers = [...] }.
                wait, layers = (recipe["wait"], recipe["layers"]) if isinstance(recipe, dict) else (0, recipe)
                yield EffectJob(stem, source, [resolve(layer, source) for layer in layers], quiet, wait)


def _load(path):
    try:
        return tomllib.loads(path.read_text(encoding="utf-8"))
    except tomllib.TOMLDecodeError as error:
        raise ValueError(f"{path}: {error}") from error


def _named(table, name, source):
    if name not in table:
        raise ValueError(f"{source}: '{name}' is not one of {', '.join(sorted(table))}")
    return table[name]


@cache
def _code_digest():
    return hashlib.sha256(b"".join(path.read_bytes() for path in sorted(Path(__file__).parent.glob("*.py")))).digest()
