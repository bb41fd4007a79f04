#include "missions/view_mama_mission.h"

#include <fmt/format.h>

#include <algorithm>

namespace missions {
namespace {

// The missions whose end puts a decoration on the hub, in the order of the reward pictures.
constexpr std::array DecorationMissions{1, 3, 6, 8};

} // namespace

void ViewMamaMission::endStory1() {
    removeMMissionFile();
    if (!showsCollection())
        return returnToBoard();

    m_sprMMBoard->removeFromParent();
    m_sprMMBoard = nullptr;
    m_sprCboxPlay->show();
    m_intCboxTouch = 0;
}

void ViewMamaMission::returnToBoard() {
    m_intMMState = m_intMMStateBack;
    if (m_intMMStateBack == BoardOpened) {
        m_infoMom->m_intMMission.at(m_intMMSel) = MM_STARTED;
        m_intMMState = BoardStarted;
        m_intMMChallStamp = listSlot(m_intMMSel, m_intMMScroll);
    } else if (m_intMMStateBack == BoardStarted && m_intMMStoryKind == EndStory) {
        m_infoMom->m_intMMission.at(m_intMMSel) = MM_SUCC;
        m_intMMState = BoardCompleted;
        m_intMMSuccStamp = listSlot(m_intMMSel, m_intMMScroll);
        showDecorationReward();
    }
    if (m_intMMStateBack != BoardCompleted)
        drawMMState();
}

void ViewMamaMission::showDecorationReward() {
    const auto found = std::ranges::find(DecorationMissions, m_intMMSel);
    if (found == DecorationMissions.end())
        return;
    const auto number = found - DecorationMissions.begin() + 1;
    m_sprMainRewardItem->setFrame(fmt::format("mainRewardItem{}.png", number));
    m_lbMainReward->setText(lala::getString(fmt::format("UP3_MAIN_MM_REWARD_ITEM{}", number)));
    m_sprMainReward->show();
    m_sprMainReward->restart(m_actMainReward);
    playEffect(sfx::Reward);
}

} // namespace missions
