/*
 * Keeps the timed buffs, one slot per customer kind. A slot's star doubles as its running mark:
 * drawKeepBuff sets it and starts the ring, the end of the ring sets it back to 0, and others ask
 * buffStar in between. initILLBuff must run first, as it makes the icons and rings. The nurse's
 * gift has no slot and takes effect at once.
 */
#include "business/view_business_game.h"

namespace business {
namespace {

struct BuffSlot {
    int kind;
    const char* icon;
    int x;
};

// The position in this table is the slot number, which also indexes the star, icon and ring
// arrays.
constexpr std::array<BuffSlot, Buffs::BuffCount> Slots{{
    {CUSTOMER_TAEKWONDO, "thief_icon.png", 979},
    {CUSTOMER_COURIER, "dad_icon.png", 866},
    {CUSTOMER_CAPTAIN, "crackdown_icon.png", 754},
    {CUSTOMER_SCHOOLGIRL, "success_icon.png", 642},
    {CUSTOMER_STREAMER, "profit_icon.png", 525},
}};

// The landlady and the nurse have no entry here, so they give nullopt.
std::optional<int> slotOf(int kind) {
    for (int slot = 0; slot < Buffs::BuffCount; ++slot)
        if (Slots[slot].kind == kind)
            return slot;
    return std::nullopt;
}

} // namespace

void Buffs::initILLBuff() {
    scene().loadSheets({"res/New/gStart/buff0.plist"});
    // A buff starts at any moment.
    sheets().keep("res/New/gStart/buff0.plist");
    for (int slot = 0; slot < BuffCount; ++slot) {
        const SpritePtr icon = m_sprBuffIcon[slot] = scene().addSprite(
            {.frame = Slots[slot].icon, .at = {Slots[slot].x, 1080}, .anchor = TopLeft, .z = 5, .visible = false});
        const Point ringAt{0, icon->size().height - 1};
        icon->addSprite({.frame = "busBuffTimerBar2.png", .at = ringAt, .anchor = TopLeft});
        m_ptBuffTimer[slot] =
            icon->addProgress({.frame = "busBuffTimerBar1.png", .fill = Fill::Clockwise, .at = ringAt, .anchor = TopLeft});
        // A pause of the business holds the ring; playCutIn then wakes the one of its own kind
        // through resumeBuffRing.
        scene().pauseWithBusiness({m_ptBuffTimer[slot]});
    }
    scene().loadCutIns();
    scene().buildCardEffects();
}

int Buffs::buffStar(int kind) const {
    const auto slot = slotOf(kind);
    return slot ? m_intKeepBuffStar[*slot] : 0;
}

void Buffs::resumeBuffRing(int kind) {
    if (const auto slot = slotOf(kind))
        m_ptBuffTimer[*slot]->resume();
}

void Buffs::drawKeepBuff(int seconds, int kind, int star) {
    const auto slot = slotOf(kind);
    // A second card of a kind whose ring still runs is dropped: neither its star nor its seconds
    // replace the running ones.
    if (!slot || m_intKeepBuffStar[*slot] != 0)
        return;
    m_intKeepBuffStar[*slot] = star;
    m_sprBuffIcon[*slot]->show();
    m_ptBuffTimer[*slot]->restart(sequence(progressFromTo(seconds, 0, 100), call([this, slot = *slot] {
                                               m_sprBuffIcon[slot]->hide();
                                               m_intKeepBuffStar[slot] = 0;
                                           })));

    // The three guards show nothing yet: their cut-ins wait for the trouble that they stop.
    if (kind == CUSTOMER_SCHOOLGIRL) {
        if (hasCutIn(star)) {
            scene().playCutIn(kind, star, [] {});
            scene().startBuffSound(kind, SOUND_EFFECT, star);
        }
        scene().playSaveBanner();
    } else if (kind == CUSTOMER_STREAMER) {
        // For a star without a cut-in the money rain starts at once, otherwise when the cut-in
        // ends.
        scene().playCutIn(kind, star, [this, star] { scene().playMoneyRain(star); });
        if (hasCutIn(star))
            playEffect(sfx::Card7Effect1);
    }
}

void Buffs::startBuff4(int star) {
    constexpr std::array Gifts{70, 100, 150};
    constexpr int FullSetBonus = 50;
    if (star < 1 || star > std::ssize(Gifts))
        return;
    // Star 2 gives 100, or 150 with the full set. endBuff4 puts the sum into a frame name, so a
    // new amount needs pictures of its own.
    const int gift = Gifts[star - 1] + (scene().m_infoVisitorN->returnCardAll(CUSTOMER_NURSE) ? FullSetBonus : 0);
    scene().playCutIn(CUSTOMER_NURSE, star, [this, gift] { scene().endBuff4(gift); });
    // The bars rise now, not when the cut-in ends: endBuff4 only shows the amount.
    scene().staminaBarAdd(gift);
    scene().mentalBarAdd(gift);
}

} // namespace business
