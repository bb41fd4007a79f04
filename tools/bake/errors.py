class BakeError(Exception):
    """A fault in a source, worded for its author."""
