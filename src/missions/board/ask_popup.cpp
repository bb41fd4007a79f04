/*
 * Puts a question over the mission board: whether to pay for the selected mission, or a notice
 * that its goal is not met. drawPopupMM saves the board's state and switches it to BoardAsking,
 * which makes the board route touches to touchAsk. A hit button plays its press with closeAsk as
 * the callback, and closeAsk moves on to the success popup or restores the saved state.
 */
#include "missions/view_mama_mission.h"

#include <fmt/format.h>

#include <utility>

namespace missions {
namespace {

constexpr Color Highlight{255, 244, 46};

// The numbers of the Korean texts' pictures.
constexpr int FirstCostPicture = 5, RefusalPicture = 16;

SpritePtr addButton(Node& frame, const char* picture, const char* key, Point at) {
    const SpritePtr button = frame.addSprite({.frame = picture, .at = at});
    button->addLabel({.text = lala::getString(key),
                      .koreanFont = Font37T,
                      .size = byLanguage(29.f, 28),
                      .box = {220, 88},
                      .outline = {2},
                      .at = {0, 4}});
    return button;
}

void addTexts(Node& frame, AskKind kind, int mission) {
    const auto line = [&frame](const std::string& key, float y, float height = 32, Color color = White) {
        frame.addLabel({.text = lala::getString(key), .size = 25, .box = {503, height}, .color = color, .at = {20, y}});
    };
    if (isKorean()) {
        // Paying for mission 3 shows newTextMM8.png, as 5 + 3 = 8; the refusal has one picture for
        // all missions.
        const int picture = kind == AskToPay ? FirstCostPicture + mission : RefusalPicture;
        frame.addSprite({.frame = fmt::format("newTextMM{}.png", picture), .at = {18, 56}});
    } else if (kind == AskToPay) {
        line("F_MM_ASK7", 167, 32, Highlight);
        // Missions count from 0 but these keys from 1, so mission 3 reads F_MM_ASK8_4.
        line(fmt::format("F_MM_ASK8_{}", mission + 1), 122);
        line("F_MM_ASK9", 76);
    } else {
        line("F_MM_ASK10", 167, 32, Highlight);
        line("F_MM_ASK11", 76, 78);
    }
}

} // namespace

void Resolution::drawPopupMM(AskKind kind) {
    ViewMamaMission& view = scene();
    // Must run while m_intMMState still holds the episode's state. A second call before closeAsk
    // would save BoardAsking as the state to return to.
    view.m_intMMStateBack = std::exchange(view.m_intMMState, BoardAsking);
    m_intMMAskKind = kind;
    m_sprMMAsk = view.m_sprMMBg->addSprite({.frame = "MMDark.png", .opacity = 125});
    const SpritePtr frame = m_sprMMAsk->addSprite({.frame = localFrame("MMAskBg.png"), .at = {690, 408}});
    addTexts(*frame, kind, view.m_intMMSel);
    m_sprMMAskOk = addButton(*frame, "f_gOk0.png", "POPUP_OK", {kind == AskToPay ? 282.f : 160.f, -33});
    // Null for the notice, which touchAsk checks before testing the button. The assignment also
    // drops the cancel button of an earlier question.
    m_sprMMAskCancel = kind == AskToPay ? addButton(*frame, "f_gCancel0.png", "POPUP_CANCEL", {40, -33}) : nullptr;
}

void Resolution::touchAsk(Point point) {
    if (m_sprMMAskOk->hit(point)) {
        scene().playEffect(sfx::Select);
        m_sprMMAskOk->restart(pressFrames("f_gOk1.png", "f_gOk0.png", [this] { closeAsk(true); }));
    } else if (m_sprMMAskCancel && m_sprMMAskCancel->hit(point)) {
        scene().playEffect(sfx::Refuse);
        m_sprMMAskCancel->restart(pressFrames("f_gCancel1.png", "f_gCancel0.png", [this] { closeAsk(false); }));
    }
}

void Resolution::closeAsk(bool agreed) {
    m_sprMMAsk->removeFromParent(); // Also ends the other button's press, so the first answer stands.
    // Only a question about paying that was answered with OK goes on, and it leaves
    // m_intMMStateBack untouched for what follows. OK on the notice falls through and restores the
    // board, just as cancel does.
    if (std::exchange(m_intMMAskKind, NotAsking) == AskToPay && agreed)
        return drawPopupMMSucc();
    scene().m_intMMState = std::exchange(scene().m_intMMStateBack, BoardList);
}

} // namespace missions
