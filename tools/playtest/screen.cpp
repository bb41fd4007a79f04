#include "playtest/screen.h"

#include "engine/engine.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/missing.h"
#include "platform/host/notices.h"

#include <glib.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>

namespace playtest {
namespace {

void collect(const Node& node, Screen& screen) {
    if (!node.visible())
        return;
    const auto note = [&node](std::vector<Shown>& list, const std::string& name) {
        if (!name.empty() && node.screenBox().overlaps({{}, ScreenSize}))
            list.push_back({name, node.screenBox(), &node});
    };
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        note(node.opacity() > 0 ? screen.sprites : screen.transparentSprites, sprite->frameName());
    } else if (node.opacity() > 0) {
        if (const auto* label = dynamic_cast<const Label*>(&node))
            note(screen.labels, label->text());
        else if (const auto* digits = dynamic_cast<const Digits*>(&node))
            note(screen.labels, digits->text());
        else if (const auto* progress = dynamic_cast<const Progress*>(&node))
            note(screen.sprites, progress->frameName());
    }
    for (const NodePtr& child : node.children())
        collect(*child, screen);
}

bool holdsWhole(const std::string& label, const std::string& text) {
    const auto joins = [&label](std::size_t left, std::size_t right) {
        return left < label.size() && right < label.size() && std::isalnum(static_cast<unsigned char>(label[left])) &&
               std::isalnum(static_cast<unsigned char>(label[right]));
    };
    for (auto at = label.find(text); at != std::string::npos; at = label.find(text, at + 1))
        if (!joins(at - 1, at) && !joins(at + text.size() - 1, at + text.size()))
            return true;
    return false;
}

// The key of the longest text that the label holds; labels are often glued together from several.
std::string keyOf(const std::string& label) {
    rapidjson::Document table;
    if (!table.Parse(files::read("res/lang/" + displayLanguage() + ".lang").value_or("").c_str()).IsObject())
        return "?";
    std::string key = "?";
    std::size_t longest = 0;
    for (const auto& [name, text] : table.GetObject())
        if (text.IsString() && text.GetStringLength() > longest && label.find(text.GetString()) != std::string::npos) {
            key = name.GetString();
            longest = text.GetStringLength();
        }
    return key;
}

// "2", "+10" or "35." alone on a line that the text was wrapped to.
bool isAFigureAlone(std::string_view line) {
    constexpr std::size_t LongestShortFigure = 3;
    while (!line.empty() && std::strchr(" \n.!?,:;)%", line.back()))
        line.remove_suffix(1);
    if (line.starts_with('+'))
        line.remove_prefix(1);
    return !line.empty() && line.size() <= LongestShortFigure &&
           std::ranges::all_of(line, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// One character and its punctuation, "喵。", on a line that a Chinese or Japanese text was wrapped to.
bool isACharacterAlone(std::string_view line) {
    const std::string& language = displayLanguage();
    if (language != "cn" && language != "tw" && language != "ja")
        return false;
    int characters = 0;
    for (const char* at = line.data(); at < line.data() + line.size(); at = g_utf8_next_char(at))
        characters += g_unichar_isalnum(g_utf8_get_char(at)) ? 1 : 0;
    return characters == 1;
}

bool leavesAloneOnALine(const std::vector<std::string>& lines) {
    for (std::size_t at = 1; at < lines.size(); ++at)
        if (!lines[at - 1].ends_with('\n') && (isAFigureAlone(lines[at]) || isACharacterAlone(lines[at])))
            return true;
    return false;
}

float overlap(float start, float end, float otherStart, float otherEnd) {
    return std::min(end, otherEnd) - std::max(start, otherStart);
}

float sharedArea(const Rect& one, const Rect& other) {
    return std::max(0.F, overlap(one.x, one.right(), other.x, other.right())) *
           std::max(0.F, overlap(one.y, one.top(), other.y, other.top()));
}

// Pictures painted into a board beside a text that belongs to them, from the board's lower left corner: the icons
// before the regulars' headings and the paws before the cat game's rules.
struct Painted {
    const char* board;
    Rect picture;
};
constexpr Painted PaintedPictures[] = {
    {"f_regBg.png", {90, 852, 65, 63}},        {"f_regBg.png", {572, 861, 48, 44}},
    {"catGameBrief2.png", {963, 876, 39, 39}}, {"catGameBrief2.png", {967, 767, 35, 36}},
    {"catGameBrief2.png", {956, 113, 33, 33}},
};

// What stands on the screen beside texts: the texts, the pictures and the pictures painted into a board.
std::vector<Shown> thingsOn(const Screen& screen) {
    std::vector<Shown> things = screen.labels;
    things.insert(things.end(), screen.sprites.begin(), screen.sprites.end());
    for (const Shown& sprite : screen.sprites)
        for (const Painted& painted : PaintedPictures)
            if (sprite.name == painted.board) {
                const float scale = sprite.box.width / sprite.node->size().width;
                things.push_back({sprite.name,
                                  {sprite.box.x + painted.picture.x * scale, sprite.box.y + painted.picture.y * scale,
                                   painted.picture.width * scale, painted.picture.height * scale}});
            }
    return things;
}

// Whether the text stands beside another text or picture in a row, each reaching across the other's middle line, or is
// one of a row of cells, or stands above or below another text or picture of a column that starts at the same edge.
// What it stands on (a board, a button) and what lies over or behind its letters count for neither.
const Shown* neighbourOf(const Shown& text, const std::vector<Shown>& things) {
    constexpr float Apart = 100;      // The widest gap between two things side by side, as a portrait between them.
    constexpr float Overlapping = 20; // How far two things side by side may reach into each other.
    constexpr float SameEdge = 16;    // Between the left edges of a column.
    constexpr float LinesApart = 45;  // The widest gap between two entries of a column.
    const Rect& box = text.box;
    const auto holds = [](const Rect& ground, const Rect& thing) {
        return sharedArea(ground, thing) >= thing.width * thing.height / 2;
    };
    // The smallest board or button that carries the text: only what stands on it too is beside the text.
    const Shown* ground = nullptr;
    const auto carries = [&text](const Node* node) {
        for (const Node* above = text.node->parent(); above; above = above->parent())
            if (above == node)
                return true;
        return false;
    };
    for (const Shown& other : things)
        if (carries(other.node) && holds(other.box, box) &&
            (!ground || other.box.width * other.box.height < ground->box.width * ground->box.height))
            ground = &other;
    const auto crosses = [](const Rect& one, const Rect& other) {
        return one.y <= other.centre().y && other.centre().y <= one.top();
    };
    for (const Shown& other : things) {
        const Rect& near = other.box;
        if (other.node == text.node || near.width <= 0 || near.height <= 0 || holds(near, box) ||
            (ground && !holds(ground->box, near)))
            continue;
        const float across = overlap(box.x, box.right(), near.x, near.right());
        const float along = overlap(box.y, box.top(), near.y, near.top());
        const bool inARow = crosses(box, near) && crosses(near, box) && across > -Apart && across < Overlapping;
        // Texts in boxes of one height on one line are the cells of a row, however far apart: the names at the two
        // ends of a board.
        const bool cellsOfARow =
            dynamic_cast<const Label*>(other.node) && near.y == box.y && near.height == box.height && across < Overlapping;
        const bool inAColumn =
            std::abs(near.x - box.x) <= SameEdge && along > -LinesApart && along < std::min(box.height, near.height) / 2;
        if (inARow || cellsOfARow || inAColumn)
            return &other;
    }
    return nullptr;
}

} // namespace

Screen lookAtScreen() {
    Screen screen;
    if (director().scene())
        collect(*director().scene(), screen);
    if (const NoticeCard* notice = notices().shown())
        collect(notice->root(), screen);
    return screen;
}

bool showsFrame(const std::string& frame) {
    return std::ranges::count(lookAtScreen().sprites, frame, &Shown::name) > 0;
}

// A path that a notice broke over lines, in pieces held left to right, each line in the sentence's direction, reads
// as one.
std::string asRead(std::string text) {
    for (const std::string_view lineInsidePath : {"\u2069\n\u200E\u2066", "\u2069\n\u200F\u2066"})
        for (auto at = text.find(lineInsidePath); at != std::string::npos; at = text.find(lineInsidePath, at))
            text.erase(at, lineInsidePath.size());
    return text;
}

bool showsText(const std::string& text) {
    return std::ranges::any_of(lookAtScreen().labels, [&](const Shown& label) { return holdsWhole(asRead(label.name), text); });
}

std::optional<Rect> findSprite(const std::string& frame) {
    const Screen screen = lookAtScreen();
    for (const auto* list : {&screen.sprites, &screen.transparentSprites})
        for (auto sprite = list->rbegin(); sprite != list->rend(); ++sprite)
            if (sprite->name == frame)
                return sprite->box;
    return std::nullopt;
}

std::vector<std::string> proofreadScreen() {
    constexpr float HardToRead = 17;
    std::vector<std::string> leftAlone;
    static std::set<std::tuple<std::string, float, float, float>> alreadyRead;
    for (const Shown& shown : lookAtScreen().labels) {
        const auto* label = dynamic_cast<const Label*>(shown.node);
        if (!label)
            continue;
        const TextStyle& style = label->style();
        if (!alreadyRead.emplace(label->text(), style.size, style.box.width, style.box.height).second)
            continue;
        const TextFit fit = fitText(label->text(), style);
        if (fit.unknownGlyphs > 0)
            reportMissing(Missing::Glyph, label->text());
        if (fit.fontSize < style.size * (fit.fontSize < HardToRead ? 0.8F : 0.6F))
            logWarning("Shrunk from {} to {:.0f} points in {} x {}: {} {} {:?}", style.size, fit.fontSize, fit.size.width,
                       fit.size.height, displayLanguage(), keyOf(label->text()), label->text());
        if (leavesAloneOnALine(wrapText(label->text(), style))) {
            logWarning("A figure or a character alone on a line in {} x {}: {} {} {:?}", style.box.width, style.box.height,
                       displayLanguage(), keyOf(label->text()), label->text());
            leftAlone.push_back(label->text());
        }
    }
    return leftAlone;
}

std::vector<std::string> textsAtTheWrongSide() {
    constexpr float Decisive = 8; // How much nearer one side a line's ink must be to stand at it.
    std::vector<std::string> wrong;
    if (displayLanguage() != "ar")
        return wrong;
    const Screen screen = lookAtScreen();
    const std::vector<Shown> things = thingsOn(screen);
    for (const Shown& shown : screen.labels) {
        const auto* label = dynamic_cast<const Label*>(shown.node);
        if (!label || label->style().align != Align::Left || label->style().box.width <= 0)
            continue;
        const TextStyle& style = label->style();
        const Shown* neighbour = neighbourOf(shown, things);
        const float scale = shown.box.width / style.box.width;
        for (const LineInk& line : inkOfLines(label->text(), style)) {
            const float fromLeft = line.left * scale, fromRight = (style.box.width - line.right) * scale;
            const bool atLeft = fromRight - fromLeft > Decisive, atRight = fromLeft - fromRight > Decisive;
            if (line.rightToLeft && (neighbour ? atRight : atLeft)) {
                logWarning("{} at the {} of {} x {} at {}, {}, {}: {} {:?}", neighbour ? "One of a row" : "A text alone",
                           neighbour ? "right" : "left", shown.box.width, shown.box.height, shown.box.x, shown.box.y,
                           neighbour ? "beside " + neighbour->name : "alone", keyOf(label->text()), label->text());
                wrong.push_back(label->text());
                break;
            }
        }
    }
    return wrong;
}

} // namespace playtest
