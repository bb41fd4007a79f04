#pragma once

#include "core/info_mom.h"

#include <array>
#include <optional>

// The waves and the scoring of one game, with nothing on screen.
namespace catgame {

inline constexpr int MaxRooms = 10;
inline constexpr int StageCount = 5;

struct StageRules {
    int rooms;
    int upTicks;
    int downTicks;
    int catchesToAdvance; // 0: the last stage lasts as long as the hearts do.
};

inline constexpr std::array<StageRules, StageCount> Stages{{
    {7, 25, 30, 8},
    {8, 15, 18, 8},
    {9, 9, 15, 10},
    {10, 7, 12, 10},
    {10, 6, 10, 0},
}};

enum class Item { Food, Burnt, Bomb };
inline constexpr int ItemCount = 3;

// What a cat holds.
struct RoomKind {
    Item item = Item::Food;
    int variety = 0; // A food's PRICE_* category, or which of the four bombs.

    bool operator==(const RoomKind&) const = default;
};

struct Room {
    RoomKind kind{};
    int price = 0; // Bombs have none.
    bool struck = false;
};

struct PriceRange {
    int low, high;

    bool operator==(const PriceRange&) const = default;
};

// Both take a roll of 0 to 99.
RoomKind kindOfRoll(int roll);
PriceRange priceRangeOfRoll(int roll);

int wordOfMouthBonus(int wordOfMouth);
// The category that beats each of the others; a tie at the top has no winner.
std::optional<int> bestFood(const InfoMom::Prices& bonuses);

enum class PlayState { Banner, Up, Down, ReviveOffer, Over };
enum class TickEvent { None, WaveSank, WaveMissed, WaveDrawn, StageReached };

class Round {
public:
    // Clears the last game's bonuses, and waits behind the first banner with a wave drawn.
    Round(InfoMom::Prices& bonuses, int wordOfMouth, int hearts);

    // After a banner, or a tick that drew a wave.
    void raiseWave();
    // Every 0.1 s. A missed wave has sunk and cost a heart.
    TickEvent tick();

    // Any touch while the cats are up shows that the player is trying, and spares the wave's heart.
    void noteTouch();
    bool canStrike(int room) const;
    // Returns the price category that gained or lost.
    int strike(int room);

    // One heart, and back to the phase in which the last one was lost.
    void revive();

    PlayState state() const { return m_intPlayState; }
    int stage() const { return m_intDifficult; }
    int hearts() const { return m_intHeart; }
    int roomCount() const { return rules().rooms; }

    std::array<Room, MaxRooms> m_rooms{};

private:
    const StageRules& rules() const { return Stages[m_intDifficult - 1]; }
    void drawWave();
    void randomPrice();
    TickEvent sinkWave();
    TickEvent nextWave();
    void countCatch();
    void loseHeart();

    InfoMom::Prices& m_bonuses;
    int m_priceBonus;
    int m_intHeart;
    PlayState m_intPlayState = PlayState::Banner;
    PlayState m_interrupted = PlayState::Up;
    int m_intDifficult = 1;
    int m_ticksLeft = 0;
    int m_intStageCatch = 0;
    bool m_intStageUp = false;
    bool m_intTouchCheck = false;
    bool m_intReviveUsed = false;
};

} // namespace catgame
