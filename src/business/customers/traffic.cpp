/*
 * Moves the customers of the day from countdown to line, to room and out. Each tick, playgame
 * counts the slots down, then serves the head of the line, then the rooms. A slot is Away from
 * spawn until playInitChar gives it a new countdown. The lists hold plain pointers to objects
 * owned by visitorNum, which are used again for each visit.
 */
#include "business/customers/traffic.h"

#include "business/view_business_game.h"

namespace business {
namespace {
// The attendance milestones that bring the two celebrities to the street.
constexpr int SingerMilestone = 4;
constexpr int ColumnistMilestone = 6;
} // namespace

// Needs the starting grade to be set. The types made here must agree with the unchecked casts in
// diner and teacher.
void Traffic::openTraffic() {
    const int grade = scene().m_intStartRating;
    m_intRmT = dayPlan(grade).firstSpawn;
    m_intInfinityCut = infinityCut(grade, mom().m_intPop);
    for (int kind = 0; kind < CustomerKindCount; ++kind) {
        if (kind == CUSTOMER_TEACHER)
            visitorNum[kind] = std::make_unique<Teacher>(scene());
        else
            visitorNum[kind] = std::make_unique<Diner>(scene(), kind);
    }
}

// At closing the countdowns stop, but line and rooms go on, so that those already here can finish.
void Traffic::playgame() {
    if (scene().m_intDayTime != TIME_CLOSING)
        for (int slot = 0; slot < SlotCount; ++slot)
            if (m_intRmT[slot] != Away)
                if (--m_intRmT[slot] == 0)
                    spawn(slot);
    moveLine();
    moveRooms();
}

void Traffic::spawn(int slot) {
    m_intRmT[slot] = Away;
    int kind = CUSTOMER_TEACHER;
    if (slot != FishCakeSlot) {
        const auto& milestones = scene().m_DataCommon->m_intDailyCheck;
        const Clientele clientele{.singer = milestones[SingerMilestone] == DAILY_CLAIMED,
                                  .columnist = milestones[ColumnistMilestone] == DAILY_CLAIMED};
        // The chosen kind is noted because each kind has a single object: two slots holding one
        // kind would put the same customer in the line twice.
        kind = m_intSlotKind[slot] = randChar(clientele, m_intSlotKind);
    }
    Visitor& visitor = *visitorNum[kind];
    visitor.m_intTimerNum = slot;
    visitor.goInitChar();
    m_vecWait.push_back(&visitor);
}

// Only the first in line is seen and moves, so nobody else can claim the room that he has been called to.
void Traffic::moveLine() {
    if (m_vecWait.empty())
        return;
    Visitor& first = *m_vecWait.front();
    first.runWaitTime();
    if (first.m_intState == R_COUNTER) {
        // Number 3 lies outside the rooms 0 to 2 that roomCheck tries, so he takes no diner's
        // room.
        first.m_intRoomNum = CounterRoom;
        roomIn(R_COUNTER);
    } else if (first.m_intState == W_OUT2) {
        roomIn(R_INIT);
    } else if (first.m_intState == W_NOW) {
        if (const std::optional<int> room = roomCheck())
            diner(first.m_intKind).callToRoom(*room);
    }
}

// Gives the lowest free room: with 0 and 2 taken, 1.
std::optional<int> Traffic::roomCheck() const {
    for (int room = 0; room < RoomCount; ++room)
        if (std::ranges::find(m_vecRoom, room, &Visitor::m_intRoomNum) == m_vecRoom.end())
            return room;
    return std::nullopt;
}

void Traffic::roomIn(visitorState state) {
    // Setting the state also restarts the timer for the stay in the room.
    m_vecWait.front()->setState(state);
    m_vecRoom.push_back(m_vecWait.front());
    m_vecWait.erase(m_vecWait.begin());
}

// The leavers are erased after the loop, which keeps the iteration valid. runWaitTime must not
// itself set R_CHOUT: the erase would then drop the customer before his slot got a new countdown.
void Traffic::moveRooms() {
    for (Visitor* visitor : m_vecRoom) {
        if (visitor->m_intState == R_CHOUT)
            playInitChar(visitor->m_intTimerNum);
        else
            visitor->runWaitTime();
    }
    std::erase_if(m_vecRoom, [](const Visitor* visitor) { return visitor->m_intState == R_CHOUT; });
}

void Traffic::playInitChar(int slot) {
    if (slot != FishCakeSlot)
        m_intSlotKind[slot] = Away;
    m_intRmT[slot] = respawnTicks(slot, mom().returnRaiting(), randomInt(1, 11), scene().m_intPeakTime, m_intInfinityCut);
}

} // namespace business
