// Asking the server for the player's place, and the ceremony when its answer brings a promotion.
#include "mother/ranking/view_ranking.h"

#include <fmt/format.h>

namespace mother {
namespace {

constexpr const char* Downloading = "F_POPUP_23";
constexpr const char* DownloadFailed = "F_POPUP_24";
constexpr const char* StorageBoxFull = "F_POPUP_18";

constexpr PopupLayout MessageLayout{"gPopup3.png", {690, 408}, {160, -32}};
constexpr int MessageZ = 100;
constexpr double FanfareDelay = 0.8;

} // namespace

// Returns without a request below RankingLevel, for a guest, or when the network state is the text
// "0"; the panel then keeps the values stored in InfoMom.
void ViewRanking::requestOwnRanking() {
    if (m_infoMom->m_int_level < RankingLevel || m_DataCommon->m_intGuest != 0 || m_DataCommon->getNetWorkState() == "0")
        return;
    // The state and the message are set before the request goes out, so that even an immediate
    // answer finds them in place to be replaced.
    m_intRankState = State::Waiting;
    // Shown without an OK button, so the player cannot dismiss it; callbackRankingData takes it
    // down.
    showComPopup(Downloading, false);
    NetHttp::getInstance()->serverRankingMy(guard([this](Reply reply) { callbackRankingData(reply); }));
}

// Ends the waiting first, whatever the answer, so that a failed download also returns to the list.
// The failure message then opens in the same popup that has just been hidden.
void ViewRanking::callbackRankingData(Reply reply) {
    m_sprComPopup->hide();
    m_intRankState = State::List;
    const std::optional<OwnRanking> ranking = readOwnRanking(reply);
    if (!ranking)
        return showComPopup(DownloadFailed, true);
    // The answer can be readable and still carry no place. The stored number then stays, and the
    // promotion is tried all the same.
    if (ranking->place) {
        m_infoMom->m_intRankNumber = *ranking->place;
        m_lbRankNumber->setText(std::to_string(*ranking->place));
    }

    // promote works on InfoMom directly and reports what came of it. A full storage box only
    // brings up a message, while a promotion redraws the points, sets the notice and starts the
    // ceremony.
    switch (promote(*m_infoMom)) {
    case Promotion::NotDue: break;
    case Promotion::BoxFull: showComPopup(StorageBoxFull, true); break;
    case Promotion::Promoted:
        m_lbRankPoint->setText(std::to_string(m_infoMom->m_intRankPoint));
        m_DataCommon->m_intRankUpNotice = 1;
        // Has to follow promote, because the ceremony takes its tier from m_intRankMark.
        startRankUp();
        break;
    }
}

// One popup serves every message of this screen. The title label exists in Korean alone, so code
// that uses m_lbComTitle must check the language first, as showComPopup does.
void ViewRanking::initComPopup() {
    const auto dismiss = [this] {
        playEffect(sfx::Select);
        m_sprComPopup->hide();
    };
    m_sprComPopup = addSprite({.frame = "MMDark.png", .z = MessageZ, .opacity = 125, .visible = false});
    m_sprComPopupBg = addMessagePopup(*m_sprComPopup, {.captionSize = 28, .onOk = dismiss});
    if (isKorean()) {
        m_lbComTitle = m_sprComPopupBg->addLabel(
            {.koreanFont = Font1, .size = 30, .box = {504, 34}, .color = {255, 242, 92}, .at = {19, 174}});
        m_lbComText = m_sprComPopupBg->addLabel({.koreanFont = Font1, .size = 30, .box = {504, 70}, .at = {19, 113}});
    } else {
        m_lbComText = m_sprComPopupBg->addLabel({.size = 30, .box = {504, 106}, .outline = {2}, .at = {20, 110}});
    }
}

void ViewRanking::showComPopup(const char* key, bool withOk) {
    std::string text = lala::getString(key);
    if (isKorean()) { // The first line is a title.
        // A Korean text needs a line break. For "A", a break and "B", the title becomes A; erasing
        // lineEnd + 1 characters removes the break as well and leaves B for the body.
        const std::size_t lineEnd = text.find('\n');
        m_lbComTitle->setText(text.substr(0, lineEnd));
        text.erase(0, lineEnd + 1);
    }
    m_lbComText->setText(text);
    m_sprComPopupBg->open(MessageLayout);
    // Set on each call, because the popup is reused: the waiting message hides the button and the
    // next message needs it back.
    m_sprComPopupBg->okButton()->setVisible(withOk);
    m_sprComPopup->show();
}

// First page of the ceremony, naming the new tier; startRewardUp later turns the same nodes into
// the second page. Korean reads the text from a picture and the other languages from three labels,
// so both are made and one kind is hidden.
void ViewRanking::startRankUp() {
    const int tier = m_infoMom->m_intRankMark;
    m_intRankState = State::RankUp;
    playEffect(sfx::Reward);
    // The tier is copied into the callback, which runs 0.8 seconds later, after this method has
    // returned.
    run(after(FanfareDelay, [this, tier] { playEffect(Tiers[tier - 1].fanfare); }));

    m_sprRankUpBg = addSprite({.frame = localFrame("rewardBg2.png"), .z = PageZ});
    // The doubled braces survive the first formatting as a placeholder for numbered: tier 3 gives
    // rewardMotion3_{}.png, then rewardMotion3_1.png and so on. Repeated numbers hold a picture
    // for longer.
    const FrameNames motion = numbered(fmt::format("rewardMotion{}_{{}}.png", tier), {1, 1, 1, 2, 2, 3, 3, 4, 4, 5});
    m_sprRankUpMotion = m_sprRankUpBg->addSprite({.frame = motion.front(), .at = {653, 417}});
    m_sprRankUpMotion->run(animate(motion, 0.1));
    m_sprRankUpText =
        m_sprRankUpBg->addSprite({.frame = fmt::format("rewardText1_{}.png", tier), .at = {581, 205}, .visible = isKorean()});
    // Stays hidden and gives touchRankUp its area to test; the caption is a child of the
    // background instead, so it remains visible.
    m_sprRankUpOk = m_sprRankUpBg->addSprite({.frame = localFrame("rewardBtnTouch2.png"), .at = {847, 12}, .visible = false});
    addCaption(*m_sprRankUpBg,
               {.text = lala::getString("POPUP_OK"), .size = 48, .box = {200, 70}, .outline = {2}, .at = {860, 30}});

    // The second and third lines make one sentence, each beside the other.
    const auto addLine = [this](const std::string& text, float width, Align align, Color color, Point at) {
        return m_sprRankUpBg->addLabel(
            {.text = text, .size = 40, .box = {width, 50}, .align = align, .color = color, .at = at, .visible = !isKorean()});
    };
    constexpr Color Sky{189, 247, 255};
    m_lbRankUp1 = addLine(lala::getString("F_RANK_POPUP1"), 500, Align::Centre, Sky, {710, 292});
    m_lbRankUp2 = addLine(lala::getString(fmt::format("RANK_TIER_TAG{}", tier)), 420, Align::Right, {255, 241, 104}, {374, 207});
    m_lbRankUp3 = addLine(lala::getString("F_RANK_POPUP2"), 602, Align::Left, Sky, {814, 207});
}

// Second page, showing the reward. It changes the nodes made by startRankUp and therefore cannot
// run before it.
void ViewRanking::startRewardUp() {
    const int tier = m_infoMom->m_intRankMark;
    m_intRankState = State::RewardUp;
    // Without this the running animation would put its own frames over the reward picture set
    // next.
    m_sprRankUpMotion->stopActions();
    m_sprRankUpMotion->setFrame(fmt::format("rewardGet1_{}.png", tier));
    m_sprRankUpMotion->setPosition({670, 424});
    m_sprRankUpText->setFrame(fmt::format("rewardText2_{}.png", tier));
    m_lbRankUp1->setText(lala::getString("F_RANK_ITEM_ACQ"));
    m_lbRankUp2->setText(lala::getString(fmt::format("F_RANK_REWARD{}_1", tier)));
    // This line and the third both move right by 200, from 374 to 574 and from 814 to 1014, so the
    // two halves of the sentence keep their distance.
    m_lbRankUp2->setPosition({574, 207});
    m_lbRankUp3->setText(lala::getString("F_RANK_ACQ"));
    m_lbRankUp3->setPosition({1014, 207});
    playEffect(Tiers[tier - 1].rewardSound);
}

// The state tells which page the OK button closes: from RankUp it goes on to the reward, and
// otherwise the ceremony ends and the list takes over again.
void ViewRanking::touchRankUp(Point point) {
    if (!m_sprRankUpOk->hit(point))
        return;
    playEffect(sfx::Select);
    if (m_intRankState == State::RankUp)
        return startRewardUp();
    m_intRankState = State::List;
    // Takes the whole ceremony away in one step, since its pictures and labels are children of
    // this background.
    m_sprRankUpBg->removeFromParent();
}

} // namespace mother
