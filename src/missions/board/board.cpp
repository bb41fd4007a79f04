/*
 * Builds the mission board and passes drawing and touches to the list, the opened episode or the
 * question, according to m_intMMState. The background comes first because the list, the episode
 * and the question are attached to it, and the first draw needs the list and the episode in place.
 */
#include "missions/view_mama_mission.h"

namespace missions {

void Board::initMMission() {
    ViewMamaMission& view = scene();
    m_sprMMBoard = view.addSprite({.frame = "MMDark2.png", .z = BoardZ});
    m_sprMMBg = m_sprMMBoard->addSprite({.frame = "f_MMBg.png"});
    // Fully transparent, but still the area that touchMMission tests for closing.
    m_sprMMClose = m_sprMMBg->addSprite({.frame = "MMCloseTou.png", .at = {1572, 860}, .opacity = 0});
    view.initList(*m_sprMMBg);
    view.initEpisode(*m_sprMMBg);
    if (isKorean())
        m_sprMMBg->addSprite({.frame = "MMBgTextTT.png", .at = {766, 877}});
    addCaption(*m_sprMMBg,
               {.text = lala::getString("F_MM_TITLE"), .size = 43, .box = {364, 130}, .outline = {6}, .at = {773, 877}});
    drawMMState();
    initRewardPanel();
}

void Board::initRewardPanel() {
    m_sprMainReward = scene().addSprite({.frame = "mainRewardBg.png", .z = RewardZ, .visible = false});
    m_sprMainRewardItem = m_sprMainReward->addSprite({.frame = "mainRewardItem1.png", .at = {692, 499}});
    m_lbMainReward = m_sprMainReward->addLabel(
        {.koreanFont = Font1, .size = byLanguage(34.f, 27), .box = {700, 98}, .outline = {2}, .at = {610, 246}});
    m_actMainReward = after(1.2, [this] { m_sprMainReward->hide(); });
}

void Board::drawMMState() {
    if (m_intMMState == BoardList) {
        // Covers the states 1 to 3 of an opened episode. For a story, a question or a success, 4
        // to 6, nothing is redrawn.
        scene().drawList();
    } else if (m_intMMState <= BoardCompleted) {
        scene().hideList();
        scene().drawEpisode();
    }
}

void Board::touchMMission(Point point) {
    if (m_intMMState == BoardAsking)
        return scene().touchAsk(point);
    if (m_intMMState == BoardStory || m_intMMState == BoardSuccess)
        return; // Each has its own button.

    // Tested first, so closing wins over whatever the list or the episode has at that point.
    if (m_sprMMClose->hit(point))
        scene().pressClose(*m_sprMMClose);
    else if (m_intMMState == BoardList)
        scene().touchList(point);
    else
        scene().touchEpisode(point);
}

} // namespace missions
