#include "platform/host/notice_card.h"

#include "engine/log.h"
#include "engine/text.h"
#include "services/lala.h"
#include "ui/buttons.h"
#include "ui/gsprite_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Kind = Store::Trouble::Kind;

constexpr float TextSize = 30;
// Clear of the card's awning above and of its button below.
constexpr Size TextBox{600, 394};
constexpr Point TextAt{40, 84};
// Left on a path's last line for the stop that follows it, which cannot begin a line.
constexpr float RoomAfterPath = TextSize;
// The stops of the fourteen languages that may follow a path.
constexpr std::string_view Stops[] = {".", ",", ":", "\u3002", "\uff0c", "\uff1a", "\u3001"};

struct Wording {
    Kind kind;
    const char* key;
    bool path; // its mark is for a file's name; otherwise for the reason, in the engine's words
};

constexpr Wording Wordings[] = {
    {Kind::SetAside, "NOTICE_SAVE_SET_ASIDE", true}, // the file's new name
    {Kind::ServerSetAside, "NOTICE_SERVER_SET_ASIDE", true},
    {Kind::AccountsSetAside, "NOTICE_ACCOUNTS_SET_ASIDE", true},
    {Kind::DiskFull, "NOTICE_SAVE_FULL", false},
    {Kind::NotSaved, "NOTICE_SAVE_FAILED", false},
    {Kind::CannotSetAside, "NOTICE_START_SET_ASIDE", true},
    {Kind::CannotWrite, "NOTICE_START_WRITE", true},
    {Kind::FullAtStart, "NOTICE_START_FULL", true},
    {Kind::FolderInUse, "NOTICE_START_IN_USE", true},
    {Kind::CannotMakeFolder, "NOTICE_START_NO_FOLDER", true},
};

// Kept left to right inside Arabic.
std::string leftToRight(std::string_view text) {
    return fmt::format("\u2066{}\u2069", text);
}

// A line of a path alone would read in the path's direction, and the stop after it would stand at the wrong end of an
// Arabic sentence. This mark keeps the line in the sentence's direction; the path inside it still reads left to right.
std::string_view sentenceDirection() {
    return displayLanguage() == "ar" ? "\u200F" : "\u200E";
}

// A path is one long word, which Korean would never break and other languages break anywhere, or shrink to fit.
// It is broken after its slashes instead, into lines of its own that each fit the notice.
std::string brokenPath(const std::string& path) {
    TextStyle style;
    style.size = TextSize;
    const auto fits = [&style](std::string_view line) {
        return fitText(std::string(line), style).size.width <= TextBox.width - RoomAfterPath;
    };
    std::vector<std::string> lines{""};
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t end = std::min(path.find('/', start + 1), path.size() - 1) + 1;
        const std::string_view piece = std::string_view(path).substr(start, end - start);
        if (!lines.back().empty() && !fits(lines.back() + std::string(piece)))
            lines.emplace_back();
        lines.back() += piece;
        start = end;
    }
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + std::string(sentenceDirection()) + leftToRight(line);
    return text;
}

std::string_view trimmed(std::string_view text, bool front) {
    const auto blank = [](char c) { return c == ' '; };
    while (!text.empty() && blank(front ? text.front() : text.back()))
        text = front ? text.substr(1) : text.substr(0, text.size() - 1);
    return text;
}

// The path stands on lines of its own; a stop after it stays on its last line.
std::string withPath(std::string_view wording, const std::string& path) {
    const std::size_t mark = wording.find("{}");
    if (mark == std::string_view::npos)
        return std::string(wording);
    const std::string_view before = trimmed(wording.substr(0, mark), false);
    std::string_view after = wording.substr(mark + 2);
    std::string text = std::string(before) + (before.empty() ? "" : "\n") + brokenPath(path);
    if (const auto* stop = std::ranges::find_if(Stops, [&](std::string_view s) { return after.starts_with(s); });
        stop != std::end(Stops)) {
        text += *stop;
        after.remove_prefix(stop->size());
    }
    after = trimmed(after, true);
    return after.empty() ? text : text + "\n" + std::string(after);
}

// The log has the path unbroken.
std::string noticeText(const Store::Trouble& trouble, bool forTheCard) {
    const auto* found = std::ranges::find(Wordings, trouble.kind, &Wording::kind);
    if (found == std::end(Wordings))
        found = std::ranges::find(Wordings, Kind::NotSaved, &Wording::kind);
    const std::string wording = lala::getString(found->key);
    if (found->path && forTheCard)
        return withPath(wording, trouble.detail);
    return fmt::format(fmt::runtime(wording), leftToRight(trouble.detail));
}

} // namespace

NoticeCard::NoticeCard(const Store::Trouble& trouble) {
    GspriteView::getInstance()->commonFile2();
    m_root->addSprite({.frame = "MMDark.png"});
    const SpritePtr panel = m_root->addSprite({.frame = "gNotice.png", .at = ScreenCentre, .anchor = Centre});
    const std::string text = noticeText(trouble, true);
    logInfo("Told the player: {}", noticeText(trouble, false));
    panel->addLabel({.text = text, .size = TextSize, .box = TextBox, .at = TextAt});
    addOkButton(*panel, {.at = {230, -32}})->setEnabled(false); // The whole card takes the click.
    m_input.listen(m_root);
}
