#pragma once

#include "business/customers/order_window.h"
#include "business/customers/regular_card.h"
#include "business/customers/visitor.h"
#include "business/hud/takings.h"

namespace business {

// A customer who waits for a room, orders a box of food and pays for it: everyone but the fish-cake customer.
class Diner : public Visitor {
public:
    Diner(ViewBusinessGame& scene, int kind);

    OrderWindow m_orderWindow;

    void goInitChar() override;
    void runWaitTime() override;
    void callToRoom(int room);
    // Where a touch serves this customer.
    Rect serveBox() const;
    void outCharSucc(int index);
    void outCharFail();

    // The tutorial's customer: in the room, with a fixed order and endless patience.
    void showTutorialOrder();

private:
    bool isCelebrity() const { return m_intKind == CUSTOMER_SINGER || m_intKind == CUSTOMER_COLUMNIST; }
    void arrive() override;
    void leaveLine();
    void enterRoom();
    void announceCelebrity();
    void speak();
    void waitForOrder();
    void runOutOfPatience();
    void pay(int index);
    void drawCharMoney(Change change);
    void outCharTimeout();
    Action thenDepart(Action emotion);
    void depart();

    bool m_impatient = false;
    RegularCard m_card;
    NodePtr m_directions; // the call mark, and the path to the room
};

} // namespace business
