#include "engine/text.h"

#include "engine/costs.h"
#include "engine/fonts.h"
#include "engine/picture.h"

#include <SDL_surface.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <vector>

namespace {

// Lines are placed by these shares of the font size, so that no fallback font can shift them.
constexpr float LinePitch = 1.28F;
constexpr float TightestLinePitch = 1.1F;
constexpr float TightestPitchOfTallScripts = 1.3F;
constexpr float LineHeight = 1.1F;
constexpr float BaselineBelowMiddle = 0.36F;

// Every text is shaped at this one size and then scaled, so each font is loaded once and shrinking is cheap.
constexpr float ShapingSize = 64;
constexpr float ShrinkStep = 0.95F;
constexpr float SmallestSize = 9;
// Rather than shrink below this share for the sake of one long word, the word is broken.
constexpr float BreakWordsBelow = 0.55F;
constexpr int LargestSide = 8192;
// A figure of no more digits than this is a level or a count, which reads wrong alone on a line.
constexpr std::size_t LongestShortFigure = 3;

template <typename T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* doomed) { Free(doomed); })>;

PangoContext* context() {
    static PangoContext* const instance = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        // Labels get scaled, so their letters are not fitted to pixels.
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(made, options.get());
        pango_context_set_round_glyph_positions(made, FALSE);
        return made;
    }();
    pango_context_set_language(instance, pango_language_from_string(languageTag().c_str()));
    return instance;
}

void forbidBreaks(PangoAttrList* attributes, std::size_t start, std::size_t end) {
    PangoAttribute* unbroken = pango_attr_allow_breaks_new(FALSE);
    unbroken->start_index = static_cast<guint>(start);
    unbroken->end_index = static_cast<guint>(end);
    pango_attr_list_insert(attributes, unbroken);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t characterBefore(std::string_view text, std::size_t at) {
    constexpr unsigned char Continuation = 0x80, Lead = 0xC0;
    do
        --at;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & Lead) == Continuation);
    return at;
}

// Where the number that starts with a digit at `start` ends: "250,000" and "20.5" are one number.
std::size_t numberEnd(std::string_view text, std::size_t start) {
    std::size_t end = start;
    const auto separates = [&](std::size_t at) {
        return (text[at] == ',' || text[at] == '.') && at + 1 < text.size() && isDigit(text[at + 1]);
    };
    while (end < text.size() && (isDigit(text[end]) || separates(end)))
        ++end;
    return end;
}

// Whether a word goes on from the end of a figure: "5 stages", "25 s" or "3일", but not "2." or "(40)".
bool wordFollows(std::string_view text, std::size_t at) {
    for (const std::string_view space : {" ", "\u00A0"})
        while (text.substr(at).starts_with(space))
            at += space.size();
    if (at >= text.size())
        return false;
    const gunichar next = g_utf8_get_char(text.data() + at);
    return g_unichar_isalnum(next) || g_unichar_ismark(next);
}

// Chinese and Japanese may break a line between any two characters.
bool breaksBetweenCharacters() {
    const std::string& language = displayLanguage();
    return language == "cn" || language == "tw" || language == "ja";
}

// Whether the character at `at` is a letter that ends its phrase: the "喵" of "喵。" or the "份" of "补满至10份".
bool endsThePhrase(std::string_view text, std::size_t at) {
    if (!g_unichar_isalpha(g_utf8_get_char(text.data() + at)))
        return false;
    const auto next = static_cast<std::size_t>(g_utf8_next_char(text.data() + at) - text.data());
    if (next >= text.size())
        return true;
    const gunichar after = g_utf8_get_char(text.data() + next);
    return !g_unichar_isalnum(after) && !g_unichar_ismark(after);
}

// One character alone on the last line of a phrase, "喵。" or the measure word of "10份。", reads as if it had been
// dropped there, so in Chinese and Japanese the character that ends a phrase keeps to the one before it.
void keepPhraseEndsWithTheirWords(PangoAttrList* attributes, std::string_view text) {
    if (!breaksBetweenCharacters())
        return;
    for (std::size_t at = 0; at < text.size(); at = static_cast<std::size_t>(g_utf8_next_char(text.data() + at) - text.data()))
        if (at > 0 && !std::strchr(" \n", text[at - 1]) && endsThePhrase(text, at))
            forbidBreaks(attributes, characterBefore(text, at), at + 1);
}

// A level or a count stays on the line of the word before it ("Lv.1", "مستوى 2", "price +100", "气力+50"), so that
// where the box is too narrow for both the text shrinks instead. A figure that a word follows belongs to that word
// ("5 stages", "100%のチップ"), a figure that begins a line stands there rightly, and a long number may wrap as any
// word does.
void keepFiguresWithTheirWords(PangoAttrList* attributes, std::string_view text) {
    for (std::size_t start = 0; start < text.size();) {
        if (!isDigit(text[start])) {
            ++start;
            continue;
        }
        const std::size_t end = numberEnd(text, start);
        const std::size_t figure = start > 0 && text[start - 1] == '+' ? start - 1 : start;
        const bool isShort = end - start <= LongestShortFigure;
        const bool alone = !wordFollows(text, end < text.size() && text[end] == '%' ? end + 1 : end);
        start = end;
        if (figure == 0 || text[figure - 1] == '\n')
            continue;
        if (text[figure - 1] != ' ') {
            if (alone || text[figure - 1] == '.')
                forbidBreaks(attributes, characterBefore(text, figure), figure + 1);
            continue;
        }
        const std::size_t space = text.find_last_not_of(' ', figure - 1) + 1;
        if (space > 0 && text[space - 1] != '\n' && isShort && alone)
            forbidBreaks(attributes, space, figure + 1);
    }
}

// Korean reads best broken at its spaces, not between any two syllables.
void keepWordsWhole(PangoLayout* layout, const std::string& text) {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    if (displayLanguage() == "ko") {
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
            forbidBreaks(attributes.get(), start, end);
            start = end + 1;
        }
    }
    keepFiguresWithTheirWords(attributes.get(), text);
    keepPhraseEndsWithTheirWords(attributes.get(), text);
    pango_layout_set_attributes(layout, attributes.get());
}

// A text shaped, wrapped and shrunk to its box.
class Block {
public:
    Block(const std::string& rawText, const TextStyle& style) : m_style(style), m_layout(pango_layout_new(context())) {
        const std::string text = validUtf8(rawText);
        pango_layout_set_text(m_layout.get(), text.c_str(), -1);
        const Owned<PangoFontDescription, pango_font_description_free> font(
            pango_font_description_from_string(fontDescription(style.fontFile).c_str()));
        pango_font_description_set_absolute_size(font.get(), ShapingSize * PANGO_SCALE);
        pango_layout_set_font_description(m_layout.get(), font.get());
        keepWordsWhole(m_layout.get(), text);
        for (shape(style.size); !fits() && m_fontSize > SmallestSize;)
            shape(m_fontSize * ShrinkStep);
    }

    TextFit fit() const {
        return {{m_style.box.width > 0 ? m_style.box.width : std::ceil(m_width),
                 m_style.box.height > 0 ? m_style.box.height : std::ceil(height())},
                m_fontSize,
                pango_layout_get_unknown_glyphs_count(m_layout.get())};
    }

    // Calls `visit(line, start of its baseline)`; y runs downwards from the top of the box.
    void forEachLine(auto visit) const {
        const Size box = fit().size;
        const float top = (box.height - height()) * static_cast<float>(m_style.valign) / 2;
        float baseline = top + m_fontSize * (LineHeight / 2 + BaselineBelowMiddle);
        for (const Line& line : m_lines) {
            visit(line, Point{(box.width - line.width) * static_cast<float>(alignOf(line)) / 2, std::round(baseline)});
            baseline += pitch();
        }
    }

    float scale() const { return m_fontSize / ShapingSize; }

    std::vector<std::string> lineTexts() const {
        const std::string_view text = pango_layout_get_text(m_layout.get());
        std::vector<std::string> lines;
        for (auto line = m_lines.begin(); line != m_lines.end(); ++line) {
            const auto start = static_cast<std::size_t>(line->glyphs->start_index);
            const std::size_t end =
                std::next(line) == m_lines.end() ? text.size() : static_cast<std::size_t>(std::next(line)->glyphs->start_index);
            lines.emplace_back(text.substr(start, end - start));
        }
        return lines;
    }

    struct Line {
        PangoLayoutLine* glyphs;
        float width;
        PangoRectangle ink;
    };

private:
    void shape(float fontSize) {
        m_fontSize = fontSize;
        if (m_style.box.width > 0)
            pango_layout_set_width(m_layout.get(), pango_units_from_double(m_style.box.width / scale()));
        if (fontSize < m_style.size * BreakWordsBelow) {
            pango_layout_set_attributes(m_layout.get(), nullptr);
            pango_layout_set_wrap(m_layout.get(), PANGO_WRAP_WORD_CHAR);
        }

        m_lines.clear();
        m_width = 0;
        for (GSList* item = pango_layout_get_lines_readonly(m_layout.get()); item; item = item->next) {
            Line line{static_cast<PangoLayoutLine*>(item->data), 0, {}};
            PangoRectangle logical;
            pango_layout_line_get_extents(line.glyphs, &line.ink, &logical);
            for (int* measure : {&line.ink.x, &line.ink.y, &line.ink.width, &line.ink.height})
                *measure = static_cast<int>(std::lround(pango_units_to_double(*measure) * scale()));
            line.width = static_cast<float>(pango_units_to_double(logical.width)) * scale();
            m_width = std::max(m_width, line.width);
            m_lines.push_back(line);
        }
    }

    // An Arabic reader looks to the right first, so there a line of Arabic that stands alone in its box and that other
    // languages start at the left edge starts at the right edge. Figures and Latin words keep their side.
    Align alignOf(const Line& line) const {
        const bool fromTheRight = m_style.align == Align::Left && m_style.standsAlone && displayLanguage() == "ar" &&
                                  pango_layout_line_get_resolved_direction(line.glyphs) == PANGO_DIRECTION_RTL;
        return fromTheRight ? Align::Right : m_style.align;
    }

    float pitch() const {
        const bool tall = displayLanguage() == "th" || displayLanguage() == "ar";
        const float asked = LinePitch + m_style.lineSpacing / m_style.size;
        return m_fontSize * std::max(asked, tall ? TightestPitchOfTallScripts : TightestLinePitch);
    }

    float height() const { return m_fontSize * LineHeight + pitch() * static_cast<float>(m_lines.size() - 1); }

    bool fits() const {
        const Size box = m_style.box;
        return (box.width <= 0 || m_width <= box.width + 1) && (box.height <= 0 || height() <= box.height + 1);
    }

    const TextStyle& m_style;
    Owned<PangoLayout, g_object_unref> m_layout;
    std::vector<Line> m_lines;
    float m_fontSize = 0;
    float m_width = 0;
};

void setSource(cairo_t* cairo, Color color) {
    cairo_set_source_rgb(cairo, color.r / 255.0, color.g / 255.0, color.b / 255.0);
}

// Cairo multiplies colours by their alpha and SDL does not expect that. Clear pixels take the colour of the text's
// edge, or scaling would blend black into it.
void straightenAlpha(SDL_Surface& surface, Color edge) {
    for (Uint32& pixel : std::span(static_cast<Uint32*>(surface.pixels), surface.h * surface.pitch / 4)) {
        const Uint32 alpha = pixel >> 24;
        const auto channel = [&](int shift) { return ((pixel >> shift & 0xFF) * 255 / alpha) << shift; };
        if (alpha == 0)
            pixel = edge.r << 16 | edge.g << 8 | edge.b;
        else if (alpha < 255)
            pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
}

} // namespace

TextFit fitText(const std::string& text, const TextStyle& style) {
    const CostTimer timer(costs().textMs);
    return Block(text, style).fit();
}

TextImage paintText(const std::string& text, const TextStyle& style) {
    const CostTimer timer(costs().textMs);
    const Block block(text, style);
    const int margin = static_cast<int>(style.outline.width) + 3;
    SDL_Rect ink{};
    block.forEachLine([&](const Block::Line& line, Point at) {
        const SDL_Rect own{static_cast<int>(at.x) + line.ink.x - margin, static_cast<int>(at.y) + line.ink.y - margin,
                           line.ink.width + 2 * margin, line.ink.height + 2 * margin};
        if (line.ink.width > 0)
            SDL_UnionRect(&ink, &own, &ink);
    });
    ink.w = std::min(ink.w, LargestSide);
    ink.h = std::min(ink.h, LargestSide);
    const SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, ink.w, ink.h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    if (SDL_RectEmpty(&ink) || !pixels)
        return {};

    const Owned<cairo_surface_t, cairo_surface_destroy> canvas(cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(pixels->pixels), CAIRO_FORMAT_ARGB32, ink.w, ink.h, pixels->pitch));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(canvas.get()));
    block.forEachLine([&](const Block::Line& line, Point at) {
        cairo_move_to(cairo.get(), at.x - static_cast<float>(ink.x), at.y - static_cast<float>(ink.y));
        cairo_save(cairo.get());
        cairo_scale(cairo.get(), block.scale(), block.scale());
        pango_cairo_layout_line_path(cairo.get(), line.glyphs);
        cairo_restore(cairo.get());
    });
    // An outline in the text's own colour only thickens it, so a thin one keeps the letters open.
    const bool thickens = style.outline.color == style.color;
    if (style.outline.width > 0) {
        setSource(cairo.get(), style.outline.color);
        cairo_set_line_width(cairo.get(), thickens ? 0.6 : 2.0 * style.outline.width);
        cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cairo.get());
    }
    setSource(cairo.get(), style.color);
    cairo_fill(cairo.get());
    cairo_surface_flush(canvas.get());
    straightenAlpha(*pixels, style.outline.width > 0 ? style.outline.color : style.color);

    return {std::make_shared<Picture>(pixels),
            {ink.x, block.fit().size.height - static_cast<float>(ink.y + ink.h), ink.w, ink.h}};
}

std::vector<std::string> wrapText(const std::string& text, const TextStyle& style) {
    return Block(text, style).lineTexts();
}

std::vector<LineInk> inkOfLines(const std::string& text, const TextStyle& style) {
    std::vector<LineInk> inks;
    Block(text, style).forEachLine([&](const Block::Line& line, Point at) {
        if (line.ink.width > 0)
            inks.push_back({at.x + static_cast<float>(line.ink.x), at.x + static_cast<float>(line.ink.x + line.ink.width),
                            pango_layout_line_get_resolved_direction(line.glyphs) == PANGO_DIRECTION_RTL});
    });
    return inks;
}

std::string validUtf8(std::string_view text) {
    if (text.empty())
        return {};
    return Owned<char, g_free>(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()))).get();
}
