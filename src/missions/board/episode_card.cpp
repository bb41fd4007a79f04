/*
 * Draws one mission's card, both in the slots of the list and beside an opened episode. The
 * constructor lays out the fixed captions and the empty labels once, and showMission then fills
 * them, so the same card can be reused for another mission. The picture follows m_mission through
 * look, which selecting and deselecting both use.
 */
#include "missions/board/episode_card.h"

#include "services/lala.h"
#include "ui/fonts.h"
#include "ui/localized.h"

#include <fmt/format.h>

namespace missions {
namespace {

constexpr Color TitleColor{255, 199, 128}, DetailColor{253, 242, 214}, HeadingColor{255, 242, 227};
constexpr float DetailSize = 19;

} // namespace

EpisodeCard::EpisodeCard(Point at) : Sprite({.frame = "f_MMEpisodeNor0.png", .at = at}) {
    // Takes the spec by value, so that the shared font and outline can be written over it without
    // touching the caller's.
    const auto add = [this](LabelSpec label) {
        label.koreanFont = Font37T;
        label.outline = {2};
        return addLabel(label);
    };
    m_lbMMEpiTitle = add({.size = byLanguage(30.f, 25), .box = {297, 193}, .color = TitleColor, .at = {31, 361}});
    add({.text = lala::getString("F_MM_REWARDS"), .size = DetailSize, .box = {124, 50}, .align = Align::Left, .at = {23, 288}});
    add({.text = lala::getString("F_MM_CONDITION1"),
         .size = DetailSize,
         .box = {124, 50},
         .align = Align::Left,
         .at = {23, 233}});
    m_lbMMReward = add({.size = DetailSize, .box = {196, 50}, .align = Align::Left, .color = DetailColor, .at = {144, 288}});
    m_lbMMCondText1 = add({.size = DetailSize,
                           .box = {196, 80},
                           .align = Align::Left,
                           .color = DetailColor,
                           .lineSpacing = byLanguage(4.f, -4),
                           .at = {144, 205}});
    add({.text = lala::getString("F_MM_CONDITION2"), .size = 22, .box = {130, 44}, .color = HeadingColor, .at = {116, 159}});
    m_lbMMCondText2 = add({.size = byLanguage(26.f, 21), .box = {322, 80}, .at = {18, 79}});
    m_sprMMEpisodeLock = addSprite({.frame = "f_MMEpisodeClose.png", .visible = false});
}

void EpisodeCard::showMission(int mission, bool locked) {
    m_mission = mission;
    // Comes after m_mission is set, because it picks the new mission's picture by that number. It
    // also means that refilling a card clears its selection.
    deselect();
    const auto detail = [mission](int line) { return lala::getString(fmt::format("F_MM_T{}_{}", mission + 1, line)); };
    m_lbMMEpiTitle->setText(lala::getString(fmt::format("F_MM_TITLE{}", mission + 1)));
    m_lbMMReward->setText(detail(1));
    m_lbMMCondText1->setText(detail(2));
    m_lbMMCondText2->setText(detail(3));
    m_sprMMEpisodeLock->setVisible(locked);
}

void EpisodeCard::select() {
    restart(animate({look("Nor"), look("Nor"), look("Sel")}, 0.1));
    // The same picture as the animation's last frame, so both agree on the lit look.
    setFrame(look("Sel"));
}

void EpisodeCard::deselect() {
    stopActions(); // A selection still playing would light the card up again.
    setFrame(look("Nor"));
}

// Picture names use the mission number as it is, unlike the text keys: "Sel" for mission 4 gives
// f_MMEpisodeSel4.png.
std::string EpisodeCard::look(const char* state) const {
    return fmt::format("f_MMEpisode{}{}.png", state, m_mission);
}

// Goes through addChild because addSprite would make a plain Sprite, without showMission and
// select. The caller keeps the returned pointer to refill the card later.
EpisodeCardPtr addEpisodeCard(Node& parent, Point at) {
    auto card = std::make_shared<EpisodeCard>(at);
    parent.addChild(card);
    return card;
}

} // namespace missions
