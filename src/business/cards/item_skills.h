#pragma once

#include "business/feature.h"

namespace business {

// A ring does, now and then and more modestly, what the card of the same number does.
enum Ring { RING_TIP = 1, RING_THIEF, RING_RUNNER, RING_GIFT, RING_CRACKDOWN, RING_SAVE, RING_BONUS };

// The worn rings' cut-in, and what follows it.
struct ItemSkills : Feature<ItemSkills> {
    void initItemSkill();
    // With its sounds. `index` is the customer's for RING_SAVE and RING_BONUS; RING_TIP and RING_BONUS pay `money`.
    void startItemSkill(int ring, int index = 0, int money = 0);

private:
    void endItemSkill(int ring, int index, int money);
    void playResult(const FrameNames& frames, Point at, double wait = 0, std::function<void()> then = {});

    SpritePtr m_sprItemResult;
};

} // namespace business
