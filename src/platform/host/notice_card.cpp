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
constexpr Size TextBox{480, 232};
// Left on a path's line for the word or the stop that follows it, which cannot go on the next line without it.
constexpr float RoomAfterPath = 20;

struct Wording {
    Kind kind;
    const char* key;
    bool path; // its mark is for a file's name; otherwise for the reason, in the engine's words
};

constexpr Wording Wordings[] = {
    {Kind::SetAside, "NOTICE_SAVE_SET_ASIDE", true}, // the file's new name
    {Kind::DiskFull, "NOTICE_SAVE_FULL", false},
    {Kind::NotSaved, "NOTICE_SAVE_FAILED", false},
    {Kind::CannotSetAside, "NOTICE_START_SET_ASIDE", true},
    {Kind::CannotWrite, "NOTICE_START_WRITE", true},
    {Kind::FullAtStart, "NOTICE_START_FULL", true},
};

// Kept left to right inside Arabic.
std::string leftToRight(std::string_view text) {
    return fmt::format("\u2066{}\u2069", text);
}

// A path is one long word, which Korean would never break and other languages break anywhere, or shrink to fit.
// It is broken after its slashes instead, into lines that each fit the notice.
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
        text += (text.empty() ? "" : "\n") + leftToRight(line);
    return text;
}

// The log has the path unbroken.
std::string noticeText(const Store::Trouble& trouble, bool forTheCard) {
    const auto* found = std::ranges::find(Wordings, trouble.kind, &Wording::kind);
    if (found == std::end(Wordings))
        found = std::ranges::find(Wordings, Kind::NotSaved, &Wording::kind);
    const std::string detail = found->path && forTheCard ? brokenPath(trouble.detail) : leftToRight(trouble.detail);
    return fmt::format(fmt::runtime(lala::getString(found->key)), detail);
}

} // namespace

NoticeCard::NoticeCard(const Store::Trouble& trouble) {
    GspriteView::getInstance()->commonFile2();
    m_root->addSprite({.frame = "MMDark.png"});
    const SpritePtr panel = m_root->addSprite({.frame = "gPopup1.png", .at = ScreenCentre, .anchor = Centre});
    const std::string text = noticeText(trouble, true);
    logInfo("Told the player: {}", noticeText(trouble, false));
    panel->addLabel({.text = text, .size = TextSize, .box = TextBox, .at = {30, 54}});
    addOkButton(*panel, {.at = {160, -32}})->setEnabled(false); // The whole card takes the click.
    m_input.listen(m_root);
}
