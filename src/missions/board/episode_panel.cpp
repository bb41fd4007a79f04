/*
 * Shows an opened episode: its card, two lines of text and the buttons that suit its mission's
 * state. drawEpisode picks a row of Layouts by m_intMMState and places or hides each button, and
 * touchEpisode relies on that, since a hidden button cannot be pressed. From here control returns
 * to the list, goes to the start story, or opens the question about solving the mission.
 */
#include "missions/view_mama_mission.h"

#include <fmt/format.h>

namespace missions {
namespace {

// The numbers in the buttons' frame names.
enum Button { Start = 1, Return, Replay, Solve };

// Hidden is a marker and not a position: placeButton compares x with exactly this value, so no
// visible button can be placed at -1.
constexpr float Hidden = -1, ButtonsY = 357;

struct PanelLayout {
    const char *line1, *line2;
    float startX, returnX, replayX, solveX;
};

// For a mission that is open, started and completed.
constexpr std::array<PanelLayout, 3> Layouts{{
    {"F_MM_ASK1", "F_MM_ASK2", 961, 1212, Hidden, Hidden},
    {"F_MM_ASK3", "F_MM_ASK4", Hidden, 1088, 893, 1281},
    {"F_MM_ASK3", "F_MM_ASK5", Hidden, 1212, 960, Hidden},
}};

// Solve with "Tou" gives f_MMSeeBtnTou4.png. The enum's values are part of the file names, so its
// order must not change.
std::string buttonFrame(Button button, const char* look) {
    return fmt::format("f_MMSeeBtn{}{}.png", look, static_cast<int>(button));
}

SpritePtr addButton(Node& parent, Button button, const char* key, Size box, Point captionAt) {
    const SpritePtr sprite = parent.addSprite({.frame = buttonFrame(button, "Nor")});
    sprite->addLabel({.text = lala::getString(key),
                      .koreanFont = Font37T,
                      .size = byLanguage(33.f, 28),
                      .box = box,
                      .color = {255, 255, 254},
                      .outline = {2},
                      .at = captionAt});
    return sprite;
}

LabelPtr addLine(Node& parent, Point at) {
    return parent.addLabel({.koreanFont = Font37T,
                            .size = byLanguage(42.f, 37),
                            .box = {610, 44},
                            .color = {241, 233, 208},
                            .outline = {3},
                            .at = at});
}

void placeButton(Sprite& button, float x) {
    // Set both ways, because the same buttons serve every state and one hidden for the last
    // episode may be needed for this one.
    button.setVisible(x != Hidden);
    button.setPosition({x, ButtonsY});
}

// Plays the button's press when the touch is on it.
bool pressed(Sprite& sprite, Button button, Point point, std::function<void()> then = {}) {
    // The visibility test keeps the buttons that the current row leaves out from answering.
    if (!sprite.visible() || !sprite.hit(point))
        return false;
    sprite.restart(pressFrames(buttonFrame(button, "Tou"), buttonFrame(button, "Nor"), std::move(then)));
    return true;
}

} // namespace

void EpisodePanel::initEpisode(Node& board) {
    // Everything goes into one group that starts hidden, so the whole panel can be shown or hidden
    // in a single step.
    m_nodeMMSee = board.addGroup({.visible = false});
    Node& panel = *m_nodeMMSee;
    m_sprMMEpisodeSee = addEpisodeCard(panel, {388, 156});
    panel.addSprite({.frame = "MMSeeBg.png", .at = {871, 324}});
    m_lbMMSee1 = addLine(panel, {871, 593});
    m_lbMMSee2 = addLine(panel, {871, 528});
    m_sprMMBtnStart = addButton(panel, Start, "F_MM_START", {173, 114}, {5, 10});
    m_sprMMBtnReturn = addButton(panel, Return, "F_MM_RETURN", {183, 114}, {0, 10});
    m_sprMMBtnReplay = addButton(panel, Replay, "F_MM_REPLAY", {183, 114}, {0, 10});
    m_sprMMBtnSolve = addButton(panel, Solve, "F_MM_SOLVING", {185, 115}, {0, 10});
}

void EpisodePanel::drawEpisode() {
    // BoardStarted is 2 and BoardOpened is 1, so a started mission takes row 1. Any state outside
    // BoardOpened to BoardCompleted makes at() throw.
    const PanelLayout& layout = Layouts.at(scene().m_intMMState - BoardOpened);
    m_nodeMMSee->show();
    // The lock is left off because the list does not select a locked mission.
    m_sprMMEpisodeSee->showMission(scene().m_intMMSel, false);
    m_lbMMSee1->setText(lala::getString(layout.line1));
    m_lbMMSee2->setText(lala::getString(layout.line2));
    placeButton(*m_sprMMBtnStart, layout.startX);
    placeButton(*m_sprMMBtnReturn, layout.returnX);
    placeButton(*m_sprMMBtnReplay, layout.replayX);
    placeButton(*m_sprMMBtnSolve, layout.solveX);
}

void EpisodePanel::touchEpisode(Point point) {
    ViewMamaMission& view = scene();
    // Runs as the callback of the return button's press, so the panel stays in view while the
    // press plays.
    const auto backToList = [this] {
        m_nodeMMSee->hide();
        scene().showList();
    };
    if (pressed(*m_sprMMBtnStart, Start, point) || pressed(*m_sprMMBtnReplay, Replay, point)) {
        playStartStory();
    } else if (pressed(*m_sprMMBtnReturn, Return, point, backToList)) {
        // The sound depends on the old state, so it has to be chosen before the next line
        // overwrites it.
        view.playEffect(view.m_intMMState == BoardOpened ? sfx::Refuse : sfx::Select);
        // Changes at once, although the panel is hidden later by the callback. Touches already go
        // to the list from here on, so return cannot be pressed twice.
        view.m_intMMState = BoardList;
    } else if (pressed(*m_sprMMBtnSolve, Solve, point)) {
        view.playEffect(sfx::Select);
        // resultMission decides which question opens; the mission itself is not completed here.
        view.drawPopupMM(view.m_infoMom->resultMission(view.m_intMMSel) ? AskToPay : GoalNotMet);
    }
}

void EpisodePanel::playStartStory() {
    ViewMamaMission& view = scene();
    view.playEffect(sfx::Select);
    view.m_intMMStoryKind = StartStory;
    // Saved while m_intMMState still names this episode's state, so the story can lead back to it.
    view.m_intMMStateBack = view.m_intMMState;
    view.startMMStory();
}

} // namespace missions
