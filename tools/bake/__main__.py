"""Bakes assets/ into the game's resource folder, or shows one art source as a contact sheet."""

import argparse
import os
import sys
from pathlib import Path

# Run as a folder, Python puts the package itself on the path where it needs the package's parent.
sys.path[0] = str(Path(__file__).resolve().parent.parent)

from bake.cache import Cache
from bake.driver import KINDS, Baker
from bake.errors import BakeError

ROOT = Path(__file__).resolve().parents[2]


def open_cache(out):
    return Cache(Path(os.environ.get("TABBERNOOK_BAKE_CACHE") or out.parent / "bake-cache"))


def job_count():
    return int(os.environ.get("TABBERNOOK_BAKE_JOBS") or os.cpu_count())


def bake(arguments):
    parser = argparse.ArgumentParser(prog="bake", description=__doc__, epilog="See also: bake contact --help")
    parser.add_argument("kind", nargs="?", choices=KINDS, help="bake only this kind of asset")
    parser.add_argument("--out", type=Path, required=True, help="the resource folder to write")
    parser.add_argument("--only", default="", metavar="SUBSTRING", help="only sources whose path contains this")
    parser.add_argument("--assets", type=Path, default=ROOT / "assets", help="the folder of sources")
    options = parser.parse_args(arguments)
    out = options.out.resolve()
    baker = Baker(options.assets.resolve(), out, open_cache(out), job_count(), options.only)
    return 0 if baker.run([options.kind] if options.kind else KINDS) else 1


def contact(arguments):
    from bake.contact import write_contact_sheet

    parser = argparse.ArgumentParser(prog="bake contact", description="Shows every frame of an art source.")
    parser.add_argument("source", type=Path)
    parser.add_argument("picture", type=Path)
    parser.add_argument("--lang", default="en", help="show this language's variants")
    parser.add_argument("--only", default="", metavar="REGEX", help="only frames whose name matches")
    parser.add_argument("--cell", type=int, default=620, help="frames larger than this are scaled down")
    options = parser.parse_args(arguments)
    write_contact_sheet(options, ROOT / "assets", open_cache(ROOT / "build" / "res"), job_count())
    return 0


if __name__ == "__main__":
    try:
        sys.exit(contact(sys.argv[2:]) if sys.argv[1:2] == ["contact"] else bake(sys.argv[1:]))
    except BakeError as error:
        sys.exit(f"bake: error: {error}")
