/*
 * Shows the attendance popup, where the player claims a reward for each milestone of days.
 * initDaily builds the popup slot by slot, claimDaily turns the answer of claimMilestone into a
 * stamp, a message or a disabled button, and endDaily closes it and saves. One slot number runs
 * through the places, the milestones, the claimed marks and the buttons, so these tables must keep
 * the same order. While a message is open, claiming and closing are both ignored.
 */
#include "hub/popups/attendance.h"

#include "hub/rules/awards.h"
#include "hub/view_menu_ready.h"

#include <fmt/format.h>

namespace hub {
namespace {

struct SlotPlace {
    Point button;
    Point stamp;
};
// Four slots in the upper row, then three in the lower.
constexpr SlotPlace SlotPlaces[DAILY_MILESTONE_COUNT] = {
    {{281, 430}, {272, 509}}, {{680, 430}, {665, 509}}, {{1071, 430}, {1058, 509}}, {{1463, 430}, {1451, 509}},
    {{481, 74}, {469, 153}},  {{877, 74}, {862, 153}},  {{1268, 74}, {1256, 153}},
};

void addText(Node& parent, std::string text, float size, Size box, Point at) {
    parent.addLabel({.text = std::move(text), .koreanFont = Font2, .size = size, .box = box, .outline = {2}, .at = at});
}

void addFigure(Node& parent, int figure, Point at) {
    parent.addLabel({.text = std::to_string(figure),
                     .koreanFont = Font37T,
                     .size = 25,
                     .box = {300, 36},
                     .align = Align::Left,
                     .outline = {2},
                     .at = at});
}

} // namespace

// The language goes between stem and look: "dailyReceive" with "Nor" gives "dailyReceiveKoNor.png"
// in Korean and "dailyReceiveEnNor.png" otherwise.
std::string dailyFrame(const char* stem, const char* look) {
    return fmt::format("{}{}{}.png", stem, isKorean() ? "Ko" : "En", look);
}

void Attendance::initDaily() {
    m_sprDaily = scene().openPopup(M_V_DAILY);
    Node& root = *m_sprDaily;
    root.addSprite({.frame = "dailyBg.png", .at = {101, 46}});
    root.addSprite({.frame = dailyFrame("dailyTitle"), .at = {347, 790}});
    addText(*root.addSprite({.frame = "dailyBgPopup.png", .at = {15, 300}}), lala::getString("DAILY_BG_POPUP"), 24, {256, 77},
            {4, 39});
    addText(root, lala::getString("DAILY_DAY"), byLanguage(25, 20), {180, 56}, {1544, 72});
    addText(root, std::to_string(scene().m_DataCommon->m_intDailyNum), 24, {70, 56}, {1733, 72});
    for (int slot = 0; slot < DAILY_MILESTONE_COUNT; ++slot)
        addMilestone(slot);
    root.addMenu(
        {.normal = "dailyExitNor.png", .pressed = "dailyExitTou.png", .at = {1756, 927}, .onPress = [this] { endDaily(); }});
}

void Attendance::addMilestone(int slot) {
    Node& root = *m_sprDaily;
    const auto [buttonAt, stampAt] = SlotPlaces[slot];
    const Milestone& milestone = Milestones[slot];
    // Parts of a slot are placed from its button, so moving the button moves them along: slot 0
    // has its button at {281, 430} and this picture at {351, 724}. The stamp has its own entry in
    // the table.
    root.addSprite({.frame = dailyFrame("dailyDay"), .at = buttonAt + Point{70, 294}});
    addFigure(root, milestone.money, buttonAt + Point{-18, 208});
    addFigure(root, milestone.courage, buttonAt + Point{-18, 132});
    // This place is fixed and not counted from the button, so it suits a single milestone with
    // happiness; a second would be written over the first.
    if (milestone.happiness != 0)
        addText(root, std::to_string(milestone.happiness), 25, {100, 34}, {1018, 165});
    // The stamp is made for unclaimed slots too, only hidden, so that claimDaily merely has to
    // show it.
    m_sprDailyOk[slot] = root.addSprite(
        {.frame = "dailyOk.png", .at = stampAt, .visible = scene().m_DataCommon->m_intDailyCheck[slot] == DAILY_CLAIMED});
    m_menuDailyReceive[slot] = root.addMenu({.normal = dailyFrame("dailyReceive", "Nor"),
                                             .pressed = dailyFrame("dailyReceive", "Tou"),
                                             .at = buttonAt,
                                             .onPress = [this, slot] { claimDaily(slot); }});
}

// A granted claim leaves the button enabled; it is the AlreadyTaken answer to a later press that
// disables it.
void Attendance::claimDaily(int slot) {
    if (attendanceMessageShown())
        return;
    switch (claimMilestone(*scene().m_DataCommon, slot)) {
    case Award::Granted:
        scene().playEffect(sfx::Reward);
        m_sprDailyOk[slot]->show();
        // The text key is built from the milestone's days, so a milestone at 7 days needs a string
        // named "DAILY_7".
        return showPopupDaily("ERR_NET_TITLE", fmt::format("DAILY_{}", DAILY_MILESTONE_DAYS[slot]));
    case Award::AlreadyTaken: scene().playEffect(sfx::Confirm); return m_menuDailyReceive[slot]->setEnabled(false);
    case Award::TooEarly: scene().playEffect(sfx::Confirm); return showPopupDaily("ERR_NET_TITLE", "DAILY_NO");
    case Award::TooManyPacks: return showPopupDaily("F_POPUP_56", "F_POPUP_57");
    default: return showPopupDaily("F_SBOX", "F_POPUP_58");
    }
}

void Attendance::showPopupDaily(const char* titleKey, const std::string& textKey) {
    // Built at the first message and then reused: OK only hides it, and each later call changes
    // the two texts before opening it again.
    if (!m_sprDailyPopup) {
        m_sprDailyPopup = addMessagePopup(scene(), {.z = layer::Topmost, .onOk = [this] { m_sprDailyPopup->hide(); }});
        m_lbDailyPopupTitle =
            m_sprDailyPopup->addLabel({.koreanFont = Font1, .size = byLanguage(38.f, 34), .box = {506, 50}, .at = {20, 224}});
        m_lbDailyPopupText =
            m_sprDailyPopup->addLabel({.koreanFont = Font1, .size = byLanguage(30.f, 26), .box = {506, 100}, .at = {20, 96}});
    }
    m_lbDailyPopupTitle->setText(lala::getString(titleKey));
    m_lbDailyPopupText->setText(lala::getString(textKey));
    m_sprDailyPopup->open({"gPopup2.png", {690, 408}, {163, -32}});
}

void Attendance::endDaily() {
    if (attendanceMessageShown())
        return;
    ViewMenuReady& hub = scene();
    hub.playEffect(sfx::Close);
    hub.closePopup(m_sprDaily);
    // Claimed rewards have changed the player's figures, so the bars are refreshed once the popup
    // is closed, and the game is saved last to include whatever these steps change.
    hub.checkMainSet();
    hub.drawMainMoney();
    hub.m_DataCommon->saveGame();
}

} // namespace hub
