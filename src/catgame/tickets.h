#pragma once

#include "catgame/feature.h"

namespace catgame {

// The ticket counter, the video that earns a ticket, and the choice of a game for one ticket or for two.
struct Tickets : Feature<Tickets> {
    void createTickets();
    void pressStart();
    void pressGetTicket();
    void showChooser(bool shown);
    void touchChooser(Point point);

    LabelPtr m_lbTicket;

private:
    void choose(int fare);
    void askToPay();
    void payAndPlay();
    void watchVideo();
    void callbackReward(int result);

    SpritePtr m_sprTicketSel, m_sprTicketStart;
    std::array<SpritePtr, 2> m_sprTicket;
    int m_intSelTicketKind = 0;       // The chosen card.
    bool m_intSelTicketTouch = false; // From the press of the chooser's start until it is turned down.
    bool m_intRewardOk = false;       // The last video has paid.
};

} // namespace catgame
