#pragma once

#include "business/customers/orders.h"
#include "engine/node.h"

namespace business {

class ViewBusinessGame;

// The card at the left edge that shows a customer's order and patience.
class OrderWindow {
public:
    explicit OrderWindow(ViewBusinessGame& scene);

    void open(int kind, int room, const StuCharFood& order);
    void startPatience(std::function<void()> onTimeOver);
    void close();

    // The name of a customer's kind in every language but Korean, whose names are pictures.
    static LabelSpec nameLabel(int kind);

private:
    void addOrder(const StuCharFood& order);
    void addName(int kind);

    ViewBusinessGame& m_scene;
    SpritePtr m_sprOrderWin;
};

} // namespace business
