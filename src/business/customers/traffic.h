#pragma once

#include "business/customers/diner.h"
#include "business/customers/teacher.h"
#include "business/day/day_plan.h"
#include "business/feature.h"

namespace business {

// Brings the customers from the spawn slots through the waiting line into the rooms, and out again.
struct Traffic : Feature<Traffic> {
    std::array<std::unique_ptr<Visitor>, CustomerKindCount> visitorNum; // by kind; each comes back for every visit
    std::vector<Visitor*> m_vecWait;
    std::vector<Visitor*> m_vecRoom; // in the order of arrival; a "customer index" is an index into this

    Diner& diner(int kind) const { return static_cast<Diner&>(*visitorNum[kind]); }
    Teacher& teacher() const { return static_cast<Teacher&>(*visitorNum[CUSTOMER_TEACHER]); }

    void openTraffic();
    void playgame();
    bool stallEmpty() const { return m_vecWait.empty() && m_vecRoom.empty(); }

private:
    static constexpr int Away = -1;

    void spawn(int slot);
    void moveLine();
    void moveRooms();
    std::optional<int> roomCheck() const;
    void roomIn(visitorState state);
    void playInitChar(int slot);

    std::array<int, SlotCount> m_intRmT{}; // ticks until the slot sends; Away while its customer is in
    std::array<int, FishCakeSlot> m_intSlotKind{Away, Away, Away, Away}; // who that is
    int m_intInfinityCut = 0;
};

} // namespace business
