#pragma once

#include "catgame/cat_room.h"

#include <optional>
#include <vector>

namespace catgame {

// What a game looks like: the venue, its rooms, the banner, the hearts and the strip of bonuses.
struct Board : Feature<Board> {
    void createPlay();
    // Shows the round's stage, with the cats of its wave still sunk.
    void setDifficult(const Round& round);
    // The wave rises when the banner has passed.
    void showBanner(const StageLook& look);
    void showHearts(int hearts);
    void flashLostHeart();
    void showGain(int category);
    void showLoss(int category);

    std::vector<StuCatRoom> m_stuCatRoom;

private:
    struct Bonus {
        LabelPtr m_lbPlayPrice;
        SpritePtr m_sprMoneyUp, m_sprBombBoard; // Play over the figure as it rises and falls.
        Action m_actMoneyUp;
    };

    void createHearts();
    void createBonuses();
    void writeBonus(int category);

    std::optional<RoomActions> m_roomActions; // Made once the sheets are loaded.
    SpritePtr m_sprPlayBg, m_sprPlayGu, m_sprPlayBoard, m_sprPlayText, m_sprHeart, m_sprHeartFlash;
    ByCategory<Bonus> m_bonuses;
    Action m_actBanner, m_actHeartFlash, m_actBombBoard;
};

} // namespace catgame
