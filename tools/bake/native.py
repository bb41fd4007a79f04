"""The few functions of Cairo, Pango and librsvg that the baker calls."""

from ctypes import CDLL, POINTER, Structure, Union, c_char_p, c_double, c_int, c_size_t, c_uint32, c_void_p
from types import SimpleNamespace


class PangoRectangle(Structure):
    _fields_ = [(name, c_int) for name in ("x", "y", "width", "height")]


class RsvgRectangle(Structure):
    _fields_ = [(name, c_double) for name in ("x", "y", "width", "height")]


class GError(Structure):
    _fields_ = [("domain", c_uint32), ("code", c_int), ("message", c_char_p)]


class PathData(Union):
    _fields_ = [("header", c_int * 2), ("point", c_double * 2)]


class CairoPath(Structure):
    _fields_ = [("status", c_int), ("data", POINTER(PathData)), ("count", c_int)]


def bind(library, prefix, **signatures):
    """Each signature is (result, arguments...); the functions are exposed without their prefix."""
    handle = CDLL(library)
    functions = {}
    for name, (result, *arguments) in signatures.items():
        function = functions[name] = getattr(handle, prefix + name)
        function.restype, function.argtypes = result, arguments
    return SimpleNamespace(**functions)


Ptr = c_void_p

gobject = bind("libgobject-2.0.so.0", "g_object_", unref=(None, Ptr))

cairo = bind(
    "libcairo.so.2",
    "cairo_",
    recording_surface_create=(Ptr, c_int, Ptr),
    image_surface_create_for_data=(Ptr, Ptr, c_int, c_int, c_int, c_int),
    surface_destroy=(None, Ptr),
    create=(Ptr, Ptr),
    destroy=(None, Ptr),
    new_path=(None, Ptr),
    copy_path=(POINTER(CairoPath), Ptr),
    path_destroy=(None, Ptr),
    font_options_create=(Ptr,),
    font_options_set_hint_style=(None, Ptr, c_int),
    font_options_set_hint_metrics=(None, Ptr, c_int),
)

pango = bind(
    "libpangocairo-1.0.so.0",
    "pango_",
    cairo_create_context=(Ptr, Ptr),
    cairo_context_set_font_options=(None, Ptr, Ptr),
    cairo_layout_path=(None, Ptr, Ptr),
    context_set_language=(None, Ptr, Ptr),
    context_set_base_dir=(None, Ptr, c_int),
    context_set_round_glyph_positions=(None, Ptr, c_int),
    language_from_string=(Ptr, c_char_p),
    font_description_from_string=(Ptr, c_char_p),
    font_description_free=(None, Ptr),
    layout_new=(Ptr, Ptr),
    layout_set_text=(None, Ptr, c_char_p, c_int),
    layout_set_font_description=(None, Ptr, Ptr),
    layout_set_width=(None, Ptr, c_int),
    layout_set_alignment=(None, Ptr, c_int),
    layout_set_auto_dir=(None, Ptr, c_int),
    layout_get_extents=(None, Ptr, Ptr, Ptr),
)

rsvg = bind(
    "librsvg-2.so.2",
    "rsvg_handle_",
    new_from_data=(Ptr, c_char_p, c_size_t, Ptr),
    render_document=(c_int, Ptr, Ptr, Ptr, Ptr),
)

CAIRO_FORMAT_ARGB32 = 0
CAIRO_CONTENT_ALPHA = 0x2000
CAIRO_HINTING_OFF = 1
PANGO_SCALE = 1024
