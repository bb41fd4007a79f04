#include "platform/host/notice_card.h"

#include "engine/log.h"
#include "services/lala.h"
#include "ui/buttons.h"
#include "ui/gsprite_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace {

using Kind = Store::Trouble::Kind;

constexpr std::pair<Kind, const char*> TextKeys[] = {
    {Kind::SetAside, "NOTICE_SAVE_SET_ASIDE"}, // its mark is for the file's new name
    {Kind::DiskFull, "NOTICE_SAVE_FULL"},
    {Kind::NotSaved, "NOTICE_SAVE_FAILED"}, // its mark is for the reason
};

std::string noticeText(const Store::Trouble& trouble) {
    const auto* found = std::ranges::find(TextKeys, trouble.kind, &std::pair<Kind, const char*>::first);
    // The detail is a path or the engine's words: kept left to right inside Arabic.
    const std::string detail = "\u2066" + trouble.detail + "\u2069";
    const char* key = found == std::end(TextKeys) ? "NOTICE_SAVE_FAILED" : found->second;
    return fmt::format(fmt::runtime(lala::getString(key)), detail);
}

} // namespace

NoticeCard::NoticeCard(const Store::Trouble& trouble) {
    GspriteView::getInstance()->commonFile2();
    m_root->addSprite({.frame = "MMDark.png"});
    const SpritePtr panel = m_root->addSprite({.frame = "gPopup1.png", .at = ScreenCentre, .anchor = Centre});
    const std::string text = noticeText(trouble);
    logInfo("Told the player: {}", text);
    panel->addLabel({.text = text, .size = 30, .box = {480, 190}, .at = {30, 75}});
    addOkButton(*panel, {.at = {160, -32}})->setEnabled(false); // The whole card takes the click.
    m_input.listen(m_root);
}
