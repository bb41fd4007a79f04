#pragma once

#include "engine/node.h"

namespace business {

class ViewBusinessGame;

// What a customer of kinds 1 to 7 does at the door: shows a regular's card, or sets off the worn ring of that number.
class RegularCard {
public:
    RegularCard(ViewBusinessGame& scene, int kind);

    // Calls `done` when the customer may go on: at once, unless a card is shown. `price` is that of the order.
    void play(int price, std::function<void()> done);

private:
    void checkItemSkill();
    void showCard();
    void takeEffect();
    void payOut();

    ViewBusinessGame& m_scene;
    int m_kind;
    int m_intCardStar = 0;
    int m_price = 0;
    std::function<void()> m_done;
};

} // namespace business
