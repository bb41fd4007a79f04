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

} // namespace playtest
