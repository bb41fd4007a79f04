"""Decides what is out of date, bakes it in parallel, and removes what no source makes any more.

The imaging and template modules are imported by the workers only, so a run with nothing to do is quick.
"""

import json
import sys
from collections import Counter
from concurrent.futures import ProcessPoolExecutor, as_completed
from functools import cache
from pathlib import Path

from .cache import digest, install, write_if_changed
from .errors import BakeError
from .texts import load_languages, text_outputs

KINDS = ("text", "art", "sound")
PACKAGE = Path(__file__).parent


@cache
def file_digest(path):
    return digest(path.read_bytes()) if path.is_file() else None


def expand_art(source, assets, store):
    from .templates import expand

    return expand(source, assets, store)


def bake_art(product, store, out):
    from .sheets import bake_product

    return bake_product(product, store, out)


def bake_sound(job, store, out):
    output = Path(job.output)
    install(store.fetch(digest("sound", job.digest), output.suffix, job.render), out / output)


class Baker:
    def __init__(self, assets, out, store, jobs, only=""):
        self.assets, self.out, self.store, self.jobs, self.only = assets, out, store, jobs, only
        self.languages = load_languages(assets)
        self.failed = False
        # What the last run made: kind -> name -> {"digest", "outputs", and for art "files" and "keys"}.
        self.ledger_path = out / ".baked.json"
        self.ledger = {kind: {} for kind in KINDS}
        if self.ledger_path.exists():
            self.ledger.update(json.loads(self.ledger_path.read_text()))

    def run(self, kinds):
        """Brings the output up to date. Returns whether every source baked."""
        before = set(self.outputs())
        steps = {"text": self.update_texts, "art": self.update_art, "sound": self.update_sounds}
        with ProcessPoolExecutor(self.jobs) as self.pool:
            for kind in kinds:
                steps[kind]()
        for stale in before - set(self.outputs()):
            (self.out / stale).unlink(missing_ok=True)
        for output, makers in Counter(self.outputs()).items():
            if makers > 1:
                names = [name for name, entry in self.entries() if output in entry["outputs"]]
                self.report(" and ".join(names), f"{output} is made more than once")
        write_if_changed(self.ledger_path, json.dumps(self.ledger).encode())
        return not self.failed

    def entries(self):
        return [item for kind in KINDS for item in self.ledger[kind].items()]

    def outputs(self):
        return [output for _, entry in self.entries() for output in entry["outputs"]]

    def report(self, source, error):
        self.failed = True
        detail = error if isinstance(error, (BakeError, str)) else f"{type(error).__name__}: {error}"
        print(f"{source}: error: {detail}", file=sys.stderr, flush=True)

    def is_current(self, entry, wanted):
        return entry["digest"] == wanted and all((self.out / output).exists() for output in entry["outputs"])

    def forget_all_but(self, kind, names):
        self.ledger[kind] = {name: entry for name, entry in self.ledger[kind].items() if name in names}

    def finished(self, what, futures):
        """Yields (tag, result) for each future of a future -> (source, tag) table that succeeds."""
        stride = max(1, len(futures) // 5)
        for done, future in enumerate(as_completed(futures), 1):
            source, tag = futures[future]
            if future.exception():
                self.report(source, future.exception())
            else:
                yield tag, future.result()
            if what and (done == len(futures) or (stride > 4 and done % stride == 0)):
                print(f"bake: {what} {done}/{len(futures)}", flush=True)

    def update_texts(self):
        outputs = text_outputs(self.assets, self.languages)
        for output, data in outputs.items():
            write_if_changed(self.out / output, data)
        self.ledger["text"] = {"texts": {"outputs": list(outputs)}}

    def update_art(self):
        art = self.assets / "art"
        sources = {path.relative_to(art).as_posix(): path for path in sorted(art.rglob("*.svg.j2"))}
        sources = {name: path for name, path in sources.items() if not name.startswith("lib/")}
        self.forget_all_but("art", sources)
        ledger = self.ledger["art"]
        tools = digest([file_digest(path) for path in [*sorted(PACKAGE.glob("*.py")), self.assets / "fonts.json"]])

        def inputs_digest(files, keys):
            texts = [(code, key, table[key]) for key in keys for code, table in self.languages.items() if key in table]
            return digest(tools, [file_digest(art / name) for name in files], texts)

        expanding = {}
        for name, path in sources.items():
            entry = ledger.setdefault(name, {"digest": None, "outputs": [], "files": [], "keys": []})
            if self.only in str(path) and not self.is_current(entry, inputs_digest(entry["files"], entry["keys"])):
                entry["digest"] = None
                expanding[self.pool.submit(expand_art, path, self.assets, self.store)] = (path, name)

        baking, expansions = {}, {}
        for name, expansion in self.finished(None, expanding):
            expansions[name] = expansion
            for product in expansion.products:
                baking[self.pool.submit(bake_art, product, self.store, self.out)] = (sources[name], name)

        made = {name: [] for name in expansions}
        for name, outputs in self.finished("art", baking):
            made[name].append(outputs)

        for name, (products, files, keys) in expansions.items():
            outputs = [output for group in made[name] for output in group]
            if len(made[name]) == len(products):
                ledger[name] = {"digest": inputs_digest(files, keys), "outputs": outputs, "files": files, "keys": keys}
            else:
                ledger[name]["outputs"] = sorted({*ledger[name]["outputs"], *outputs})

    def update_sounds(self):
        from . import sound

        jobs = {str(job.output): job for job in sound.jobs(self.assets)}
        self.forget_all_but("sound", jobs)
        ledger = self.ledger["sound"]
        baking = {
            self.pool.submit(bake_sound, job, self.store, self.out): (job.source, name)
            for name, job in jobs.items()
            if self.only in f"{job.source} {name}" and not (name in ledger and self.is_current(ledger[name], job.digest))
        }
        for name, _ in self.finished("sound", baking):
            ledger[name] = {"digest": jobs[name].digest, "outputs": [name]}
