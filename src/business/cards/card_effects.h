#pragma once

#include "business/customers/visitor.h"
#include "business/events/event_rules.h"
#include "business/feature.h"

namespace business {

// What the cards show on the play field while the business runs on.
struct CardEffects : Feature<CardEffects> {
    void buildCardEffects();

    // A guard has stopped its trouble: the catch, its caption, and then a word of thanks for the stall.
    void playGuardEffect(SpecialEvent event);
    bool guardEffectPlaying() const;
    // The catch alone, which the rings borrow.
    void showCatch(SpecialEvent event);
    void hideCatch(SpecialEvent event);

    // The nurse's gift over the mother, and her ring's smaller one, which this also books.
    void endBuff4(int gift);
    void showMamaHpMp();

    // The schoolgirl: her buff has begun; the wrong order of the customer at that index is sold after all.
    void playSaveBanner();
    void saveSale(int index);

    // The streamer: her buff has begun; a sale has brought its bonus.
    void playMoneyRain(int star);
    void playSaleBonus(const Visitor& customer);

private:
    // A caption is a picture in Korean and a label in every other language.
    NodePtr addCardText(const std::string& koreanFrame, const char* key, int koreanZ);
    SpritePtr addEffectSprite(const SpriteSpec& spec);
    void playGift(int gift, Point anchor, Point at);

    std::array<SpritePtr, SpecialEventCount> m_sprGuardCatch;
    std::array<SpritePtr, SpecialEventCount> m_sprGuardEff;
    std::array<NodePtr, SpecialEventCount> m_sprGuardText;
    SpritePtr m_sprBuff4Num;
    SpritePtr m_sprBuff4Mama;
    NodePtr m_sprBuff4Text;
    std::array<SpritePtr, RoomCount> m_sprBuff6Save;
    std::array<SpritePtr, RoomCount> m_sprBuff6Eff;
    SpritePtr m_sprBuff6Banner;
    SpritePtr m_sprBuff7Coin;
    NodePtr m_sprBuff7Text;
    std::array<SpritePtr, RoomCount> m_sprBuff7Sale;
    std::array<SpritePtr, RoomCount> m_sprBuff7Flash;
};

} // namespace business
