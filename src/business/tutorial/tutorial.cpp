/*
 * Builds the script once, on the first tick, and then works through it. A tick and a touch look
 * only at the step that is waiting; when its condition holds, its deed is done and the next step
 * waits. initTuto has to run before playTuto and touchTuto, since they index the script without
 * testing whether it is empty.
 */
#include "business/view_business_game.h"

namespace business {

void Tutorial::initTuto() {
    scene().m_DataCommon->m_intBgmStarted = 0;
    if (m_guide)
        return;
    scene().m_intView = VIEW_TUTO;
    scene().loadSheets({"res/New/tuto/tutoB1.plist", "res/New/tuto/tutoB2.plist", "res/New/tuto/tutoTouch1.plist"});
    if (isKorean())
        scene().loadSheets({"res/New/tuto/tutoBText1.plist"});
    // The guide is made before the lessons are written, because they dereference m_guide.
    m_guide.emplace(scene(), [this] {
        playEffect(sfx::Close);
        endTuto();
    });
    m_guide->changeTutoF(Side::Left, 1);
    playEffect(sfx::Meow);

    teachCooking();
    teachServing();
    teachStamina();
    teachFishCake();
    teachTroubles();
    onNext([this] { endTuto(); });
}

void Tutorial::playTuto() {
    if (const Step& step = m_script[m_intTutoNum]; step.happened && step.happened())
        advance();
}

void Tutorial::touchTuto(Point point) {
    if (const Step& step = m_script[m_intTutoNum]; step.touched && step.touched(point))
        advance();
}

void Tutorial::advance() {
    m_script[m_intTutoNum].deed();
    // The index stops at the last step, so that step can be met again; endTuto then returns early,
    // as the tutorial is no longer pending.
    m_intTutoNum = std::min(m_intTutoNum + 1, m_script.size() - 1);
}

void Tutorial::onNext(const Deed& deed) {
    m_script.push_back({.touched = [this](Point point) { return m_guide->pressNext(point); },
                        .deed =
                            [this, deed] {
                                playEffect(sfx::Select);
                                deed();
                            }});
}

void Tutorial::onTouch(std::function<bool(Point)> hits, Deed deed) {
    m_script.push_back({.touched = std::move(hits), .deed = std::move(deed)});
}

void Tutorial::once(std::function<bool()> happened, Deed deed) {
    m_script.push_back({.happened = std::move(happened), .deed = std::move(deed)});
}

void Tutorial::pages(Side side, int first, int last) {
    for (int page = first; page <= last; ++page)
        onNext([this, side, page] { m_guide->changeTutoF(side, page); });
}

void Tutorial::endTuto() {
    if (!scene().tutorialPending())
        return;
    scene().m_DataCommon->m_intTuto = 1;
    scene().m_DataCommon->saveTuto();
    scene().exitBusinness();
}

} // namespace business
