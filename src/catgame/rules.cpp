/*
 * Plays out the waves and the scoring of one round. Rolls fill the rooms, tick lets a raised wave
 * sink and then draws the next, and strike turns a room into a bonus or a lost heart. The bonuses
 * belong to the caller and are changed in place, so they must outlive the round. After a drawn
 * wave the caller has to call raiseWave, as no tick does.
 */
#include "catgame/rules.h"

#include "core/saturate.h"
#include "engine/random.h"

#include <algorithm>
#include <span>
#include <utility>

namespace catgame {

namespace {

struct PriceOdds {
    int rollsBelow;
    PriceRange range;
};

// The bounds are exclusive and ascend, as the binary search needs, and the last lies above the
// highest roll, so an entry is found for 0 to 99. Roll 59 gives 1 to 5, roll 60 gives 6 to 9.
constexpr PriceOdds PriceTable[] = {{60, {1, 5}}, {80, {6, 9}}, {90, {10, 15}}, {95, {10, 25}}, {98, {10, 29}}, {100, {10, 50}}};

int rollPercent() {
    return systemRandom() % 100;
}

} // namespace

RoomKind kindOfRoll(int roll) {
    // Roll 57 is burnt food of variety 1, and roll 93 is bomb 2.
    if (roll < 40)
        return {Item::Food, roll / 10};
    if (roll < 80)
        return {Item::Burnt, (roll - 40) / 10};
    return {Item::Bomb, (roll - 80) / 5};
}

PriceRange priceRangeOfRoll(int roll) {
    return std::ranges::upper_bound(PriceTable, roll, {}, &PriceOdds::rollsBelow)->range;
}

int wordOfMouthBonus(int wordOfMouth) {
    return wordOfMouth >= 200 ? 5 : wordOfMouth >= 100 ? 2 : 0;
}

std::optional<int> bestFood(const InfoMom::Prices& bonuses) {
    const auto best = std::ranges::max_element(bonuses);
    // Four bonuses of zero tie as well, so a game without gains has no best food.
    if (std::ranges::count(bonuses, *best) > 1)
        return std::nullopt;
    return static_cast<int>(best - bonuses.begin());
}

Round::Round(InfoMom::Prices& bonuses, int wordOfMouth, int hearts)
    : m_bonuses(bonuses), m_priceBonus(wordOfMouthBonus(wordOfMouth)), m_intHeart(hearts) {
    m_bonuses = {};
    drawWave();
}

void Round::drawWave() {
    // Fills all ten rooms, so the wave still fits when nextWave moves on to a stage with more of
    // them.
    for (Room& room : m_rooms)
        room = {.kind = kindOfRoll(rollPercent())};
    randomPrice();
}

void Round::randomPrice() {
    for (Room& room : m_rooms) {
        const PriceRange range = priceRangeOfRoll(rollPercent());
        if (room.kind.item != Item::Bomb)
            room.price = randomInt(range.low, range.high) + m_priceBonus;
    }
}

void Round::raiseWave() {
    m_intPlayState = PlayState::Up;
    m_ticksLeft = rules().upTicks;
}

TickEvent Round::tick() {
    if (m_intPlayState != PlayState::Up && m_intPlayState != PlayState::Down)
        return TickEvent::None;
    // Tested before it is lowered: with 25 ticks set, 25 calls pass quietly and the 26th ends the
    // phase.
    if (m_ticksLeft-- > 0)
        return TickEvent::None;
    return m_intPlayState == PlayState::Up ? sinkWave() : nextWave();
}

TickEvent Round::sinkWave() {
    m_intPlayState = PlayState::Down;
    m_ticksLeft = rules().downTicks;
    const bool foodShown =
        std::ranges::any_of(std::span(m_rooms).first(roomCount()), [](const Room& room) { return room.kind.item == Item::Food; });
    if (std::exchange(m_intTouchCheck, false) || !foodShown)
        return TickEvent::WaveSank;
    loseHeart();
    return TickEvent::WaveMissed;
}

TickEvent Round::nextWave() {
    drawWave();
    if (!std::exchange(m_intStageUp, false))
        return TickEvent::WaveDrawn;
    m_intPlayState = PlayState::Banner;
    ++m_intDifficult;
    return TickEvent::StageReached;
}

void Round::noteTouch() {
    if (m_intPlayState == PlayState::Up)
        m_intTouchCheck = true;
}

bool Round::canStrike(int room) const {
    return m_intPlayState == PlayState::Up && room < roomCount() && !m_rooms[room].struck;
}

int Round::strike(int index) {
    // Checks nothing itself, so ask canStrike first.
    Room& room = m_rooms[index];
    room.struck = true;
    const int category = room.kind.item == Item::Bomb ? randomInt(0, PRICE_CATEGORY_COUNT - 1) : room.kind.variety;
    int& bonus = m_bonuses[category];
    if (room.kind.item == Item::Food) {
        bonus = saturatedSum(bonus, room.price);
        countCatch();
    } else {
        // A bomb wipes out the randomly picked category, while burnt food takes off its price: a
        // bonus of 4 less a price of 9 stays at 0.
        bonus = room.kind.item == Item::Bomb ? 0 : std::max(bonus - room.price, 0);
        loseHeart();
    }
    return category;
}

// Catches beyond the target count towards the next stage.
void Round::countCatch() {
    // The count is at least 1 here, so the last stage's target of 0 is never met.
    if (++m_intStageCatch == rules().catchesToAdvance) {
        m_intStageUp = true;
        m_intStageCatch = 0;
    }
}

void Round::loseHeart() {
    if (--m_intHeart > 0)
        return;
    // Saved before the state is overwritten, so that revive can return to it with the remaining
    // ticks untouched. The first time the hearts run out brings the offer, the second ends the
    // round.
    m_interrupted = m_intPlayState;
    m_intPlayState = std::exchange(m_intReviveUsed, true) ? PlayState::Over : PlayState::ReviveOffer;
}

void Round::revive() {
    if (m_intPlayState != PlayState::ReviveOffer)
        return;
    ++m_intHeart;
    m_intPlayState = m_interrupted;
}

} // namespace catgame
