"""A content-addressed file cache that several bakers may share, and atomic file writing."""

import hashlib
import os
import shutil
from contextlib import contextmanager


def digest(*parts):
    """A hash of plain values: strings, bytes, numbers, and lists or tuples of them."""
    return hashlib.sha256(repr(parts).encode()).hexdigest()[:32]


@contextmanager
def replacing(path):
    """Yields a scratch path that becomes `path` on success, so nobody ever reads half a file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    scratch = path.with_name(f".{os.getpid()}-{path.name}")
    try:
        yield scratch
        scratch.replace(path)
    finally:
        scratch.unlink(missing_ok=True)


def write_if_changed(path, data):
    if not path.is_file() or path.read_bytes() != data:
        with replacing(path) as scratch:
            scratch.write_bytes(data)


def install(cached, path):
    """Puts a cached file at `path`, without a second copy on disk where that is possible."""
    with replacing(path) as scratch:
        try:
            os.link(cached, scratch)
        except OSError:
            shutil.copyfile(cached, scratch)


class Cache:
    def __init__(self, folder):
        self.folder = folder

    def fetch(self, key, suffix, render):
        """The path of the file for `key`; `render(path)` makes it if nobody has yet."""
        path = self.folder / key[:2] / (key + suffix)
        if not path.exists():
            with replacing(path) as scratch:
                render(scratch)
        return path
