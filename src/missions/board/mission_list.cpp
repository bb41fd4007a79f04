/*
 * Shows the missions a window at a time, with stamps on the started and completed ones, and lets
 * the player pick one and open it. m_intMMScroll chooses the row of MMWindow that maps each slot
 * to a mission, and drawList reads every shown mission's state afresh, so it has to run after a
 * scroll or a change of state. Touching a card only sets m_intMMSel; the click button then turns
 * the selection into a board state and has the board redraw.
 */
#include "missions/view_mama_mission.h"

#include <utility>

namespace missions {
namespace {

struct SlotLayout {
    Point card, startedStamp, completedStamp;
};

constexpr std::array<SlotLayout, CardSlots> Slots{{
    {{388, 156}, {407, 354}, {384, 400}},
    {{782, 156}, {797, 354}, {779, 400}},
    {{1174, 156}, {1188, 354}, {1170, 400}},
}};

} // namespace

void MissionList::initList(Node& board) {
    m_sprMMLeft = board.addSprite({.frame = "MMLeftNor.png", .at = {103, 384}});
    m_sprMMRight = board.addSprite({.frame = "MMRightNor.png", .at = {1678, 384}});
    m_sprMMClick = board.addSprite({.frame = "MMClickNor.png", .at = {1679, 63}});
    for (int slot = 0; slot < CardSlots; ++slot) {
        m_sprMMEpisode[slot] = addEpisodeCard(board, Slots[slot].card);
        m_sprMMChall[slot] = board.addSprite({.frame = "f_MMChall4.png", .at = Slots[slot].startedStamp});
        m_sprMMChallSucc[slot] = board.addSprite({.frame = "f_MMChallSucc5.png", .at = Slots[slot].completedStamp});
    }
    // One picture serves all slots: selectMMSel moves it onto whichever locked card was touched.
    m_sprMMImageNo = board.addSprite({.frame = "MMImageNo.png", .at = Slots[0].card});
}

// Brings back what hideList hid. The arrows and stamps are left to drawList, since they depend on
// the window and the missions' states. drawList also deselects the cards, which matches the
// cleared m_intMMSel.
void MissionList::showList() {
    for (const EpisodeCardPtr& card : m_sprMMEpisode)
        card->show();
    m_sprMMClick->show();
    scene().m_intMMSel = NoSelection;
    drawList();
}

void MissionList::hideList() {
    for (const SpritePtr& button : {m_sprMMLeft, m_sprMMRight, m_sprMMClick})
        button->hide();
    for (int slot = 0; slot < CardSlots; ++slot) {
        m_sprMMEpisode[slot]->hide();
        m_sprMMChall[slot]->hide();
        m_sprMMChallSucc[slot]->hide();
    }
}

void MissionList::drawList() {
    m_sprMMLeft->setVisible(m_intMMScroll > 0);
    m_sprMMRight->setVisible(m_intMMScroll < LastWindow);

    // The last frame is the picture initList gave the stamp, so after playing it looks like any
    // other started stamp.
    playPendingStamp(m_intMMChallStamp, m_sprMMChall, {"MMChall1.png", "MMChall2.png", "MMChall3.png", "f_MMChall4.png"});
    FrameNames completed = numbered("MMChallSucc{}.png", {1, 2, 3, 4, 3, 4});
    completed.push_back(localFrame("MMChallSucc5.png"));
    playPendingStamp(m_intMMSuccStamp, m_sprMMChallSucc, completed);

    for (int slot = 0; slot < CardSlots; ++slot) {
        const int mission = MMWindow[m_intMMScroll][slot];
        const int state = missionState(*scene().m_infoMom, mission);
        m_sprMMEpisode[slot]->showMission(mission, state == MM_LOCKED);
        m_sprMMChall[slot]->setVisible(state == MM_STARTED);
        m_sprMMChallSucc[slot]->setVisible(state == MM_SUCC);
    }
}

// pendingSlot counts from 1, with 0 for none: a value of 2 plays the stamp at index 1. It is
// cleared as it is read, so the next drawList does not play it again.
void MissionList::playPendingStamp(int& pendingSlot, const Stamps& stamps, const FrameNames& frames) {
    if (pendingSlot == 0)
        return;
    stamps.at(std::exchange(pendingSlot, 0) - 1)->restart(animate(frames, 0.1));
    scene().playEffect(sfx::DayEndGrade);
}

void MissionList::touchList(Point point) {
    if (m_sprMMLeft->hit(point))
        return scroll(-1, *m_sprMMLeft, "MMLeft");
    if (m_sprMMRight->hit(point))
        return scroll(1, *m_sprMMRight, "MMRight");
    for (int slot = 0; slot < CardSlots; ++slot)
        if (m_sprMMEpisode[slot]->hit(point))
            return selectMMSel(slot);
    // The list already takes touches while the return button is still being pressed.
    if (m_sprMMClick->visible() && m_sprMMClick->hit(point))
        touchMMSel();
}

void MissionList::scroll(int step, Sprite& arrow, const std::string& side) {
    const int window = m_intMMScroll + step;
    // Needed although drawList hides the arrow at either end, because touchList tests the arrows
    // without asking whether they are visible.
    if (window < 0 || window > LastWindow)
        return;
    scene().playEffect(sfx::PageTurn);
    m_intMMScroll = window;
    m_intMMChallStamp = m_intMMSuccStamp = 0; // They were meant for the window just left.
    arrow.restart(pressFrames(side + "Tou.png", side + "Nor.png"));
    drawList();
}

void MissionList::selectMMSel(int slot) {
    const int mission = MMWindow[m_intMMScroll][slot];
    // Cleared before the outcome is known. A locked card therefore leaves nothing selected, and
    // touching the selected card again finds mission equal to previous and only deselects it.
    const int previous = std::exchange(scene().m_intMMSel, NoSelection);
    for (const EpisodeCardPtr& card : m_sprMMEpisode)
        card->deselect();

    if (missionState(*scene().m_infoMom, mission) == MM_LOCKED) {
        scene().playEffect(sfx::Refuse);
        m_sprMMImageNo->setPosition(Slots[slot].card);
        m_sprMMImageNo->restart(pressFrames("MMEpisodeCloseAll.png", "MMImageNo.png"));
        return;
    }
    scene().playEffect(sfx::Tab);
    if (mission != previous) {
        scene().m_intMMSel = mission;
        m_sprMMEpisode[slot]->select();
    }
}

void MissionList::touchMMSel() {
    ViewMamaMission& view = scene();
    if (view.m_intMMSel == NoSelection)
        return view.playEffect(sfx::Refuse);
    view.playEffect(sfx::MenuMother);
    // The mission's state is stored directly as a board state, so the values for open, started and
    // completed must stay equal to BoardOpened, BoardStarted and BoardCompleted. drawMMState then
    // hides the list and draws the episode.
    view.m_intMMState = missionState(*view.m_infoMom, view.m_intMMSel);
    view.drawMMState();
}

} // namespace missions
