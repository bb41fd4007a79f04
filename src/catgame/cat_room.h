#pragma once

#include "catgame/feature.h"
#include "catgame/stage_looks.h"

namespace catgame {

// What any room may have to show, made once so that a wave only runs it.
struct RoomActions {
    struct CatMoves {
        Action rise, sink;
    };

    RoomActions();
    const CatMoves& movesOf(int catSet, RoomKind kind) const { return cats[catSet][static_cast<int>(kind.item)][kind.variety]; }

    std::array<std::array<ByCategory<CatMoves>, ItemCount>, CatSets.size()> cats;
    Action m_actPanShow, m_actPanHide, m_actCatchText, m_actCatchCat, m_actBombText, m_actCatchBomb;
};

// One room on the board: its cat, the pan with the price, and the effects of a touch.
class StuCatRoom {
public:
    StuCatRoom(Node& board, const RoomActions& actions);

    // Puts a sunk cat into room `index` of the stage.
    void setUp(const StageLook& look, int index, const Room& room);
    void rise();
    void sink();
    bool catAt(Point point) const { return m_sprCat->hit(point); }
    void showStruck();

private:
    void runOnPan(const Action& action);

    const RoomActions& m_actions;
    const Venue* m_venue = &Yard;
    RoomKind m_intRoomKind;

    SpritePtr m_sprCat, m_sprPricePan;
    DigitsPtr m_lbPrice, m_lbBurntPrice;
    SpritePtr m_sprCatchText, m_sprBombText, m_sprCatchCat, m_sprCatchBomb;
};

// The drawing order on the board.
namespace board_layer {
inline constexpr int Cats = 1, Pans = 2, Texts = 3, Effects = 4, Score = 5;
} // namespace board_layer

} // namespace catgame
