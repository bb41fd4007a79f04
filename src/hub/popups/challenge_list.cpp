/*
 * Lays out the challenges in two rows of five and lets the player claim them. initChall builds the
 * cards, and m_challengeCards keeps the parts that change later. touchChall starts a press
 * animation, at whose end callbackChall tries the claim; success redraws the card and opens a
 * result, failure raises the common message. While a result shows, m_sprChallSucc blocks the claim
 * buttons.
 */
#include "hub/popups/challenge_list.h"

#include "hub/view_menu_ready.h"

#include <fmt/format.h>

namespace hub {
namespace {

constexpr int Columns = 5;
// Both are zero-based, so they are the fourth and fifth cards of the top row.
constexpr int LevelChallenge = 3, BuzzChallenge = 4;
constexpr Color CountRed{255, 95, 93}, FigureGreen{116, 255, 136}, StatusYellow{255, 241, 92};
// The Korean title pictures are placed by hand because their gaps are uneven, so they do not
// follow onGrid.
constexpr Point KoreanTitleAt[ChallengeCount] = {{245, 600}, {545, 600}, {854, 600}, {1142, 600}, {1451, 600},
                                                 {256, 194}, {558, 194}, {841, 194}, {1142, 194}, {1451, 194}};

// Counts from the top left, with y growing upwards. Number 7 is column 2 of row 1, so from {269,
// 642} with pitches 301 and 405 it lands at {871, 237}.
Point onGrid(int number, Point first, int columnPitch, int rowPitch) {
    return first + Point{columnPitch * (number % Columns), -rowPitch * (number / Columns)};
}

std::string prizeName(int number) {
    return lala::getString(fmt::format("F_CHALL_LEVEL{}", number + 1));
}

std::string goalText(int number) {
    // Numbers 7, 8 and 9 all come to text 8, while number 0 takes text 1.
    return lala::getString(fmt::format("F_CHALL_REWARD{}", std::min(number + 1, 8))); // The missions share the last text.
}

// The tests run from the narrowest group to the widest. The fourth and fifth challenges have one
// fixed text whether done or not, the first three have a done and a not-done text, and the rest
// depend on being a mission. The Korean wording differs from the other languages only in that last
// group.
std::string statusText(int number, bool done) {
    const bool mission = Challenges[number].measure == Challenge::Mission;
    if (number == LevelChallenge || number == BuzzChallenge)
        return lala::getString(number == LevelChallenge ? "F_CHALL_T3" : "F_CHALL_T4");
    if (number < LevelChallenge)
        return lala::getString(done ? "F_CHALL_MM1_2" : "F_CHALL_MM1_3");
    if (mission)
        return done ? lala::getString("F_CHALL_T7") : isKorean() ? "미완료" : lala::getString("F_CHALL_MM1_3");
    return !done ? lala::getString("F_CHALL_T5") : isKorean() ? "달성" : lala::getString("F_CHALL_MM1_2");
}

void addProgress(Node& panel, int number, const InfoMom& mom) {
    const auto add = [&panel](std::string text, Color color, Size box, Point at, Align align = Align::Centre) {
        panel.addLabel(
            {.text = std::move(text), .koreanFont = FontDaum, .size = 24, .box = box, .align = align, .color = color, .at = at});
    };
    const Challenge& challenge = Challenges[number];
    // The fifth challenge prints m_intPop itself instead of what progress() returns.
    const std::string figure = std::to_string(number == BuzzChallenge ? mom.m_intPop : progress(challenge, mom));
    if (number < LevelChallenge) {
        add(figure, CountRed, {62, 32}, {-1, 97}, Align::Right);
        add(lala::getString(fmt::format("F_CHALL_MM{}_1", number + 1)), White, {110, 32}, {61, 97}, Align::Left);
    } else if (number < Columns) {
        add(figure, FigureGreen, {176, 38}, {0, 97});
    }
    // Bottom-row cards carry no figure, so their status sits higher, at 53 instead of 17.
    add(statusText(number, reached(challenge, mom)), StatusYellow, {168, 60}, {4, number < Columns ? 17 : 53});
}

} // namespace

// The members are reset first, because a result pointer left from an earlier opening would make
// touchChall ignore the claim buttons. The root sprite has to exist before addChallenge hangs the
// cards on it.
void ChallengeList::initChall() {
    *this = {};
    m_sprChall = scene().openPopup(M_V_CHALLENGES, "MMDark.png");
    m_sprChall->addSprite({.frame = localFrame("challBg.png"), .at = {129, 12}});
    addCaption(*m_sprChall,
               {.text = lala::getString("F_CHALL_TITLE"), .size = 38, .box = {386, 86}, .outline = {4}, .at = {761, 971}});
    m_sprChallClose = m_sprChall->addSprite({.frame = "challCloseNor.png", .at = {1920, 1080}, .anchor = TopRight});
    for (int number = 0; number < ChallengeCount; ++number)
        addChallenge(number);
}

void ChallengeList::addChallenge(int number) {
    Node& root = *m_sprChall;
    const InfoMom& mom = *scene().m_infoMom;
    Card& card = m_challengeCards[number];
    card.progress = root.addSprite({.frame = "challTBg.png", .at = onGrid(number, {269, 642}, 301, 405)});
    addProgress(*card.progress, number, mom);

    if (isKorean())
        root.addSprite({.frame = fmt::format("challT_{}.png", number), .at = KoreanTitleAt[number]});
    addCaption(root, {.text = prizeName(number),
                      .size = 22,
                      .box = {262, 52},
                      .outline = {2},
                      .lineSpacing = -8,
                      .at = onGrid(number, {227, 594}, 301, 407)});
    addCaption(root, {.text = goalText(number),
                      .size = 24,
                      .box = {258, 80},
                      .outline = {2},
                      .lineSpacing = -4,
                      .at = onGrid(number, {229, 823}, 301, 407)});

    card.button = root.addSprite({.frame = localFrame("challBtnNor1.png"), .at = onGrid(number, {266, 513}, 301, 407)});
    card.caption = addCaption(
        *card.button, {.text = lala::getString("F_CHALL_GET"), .size = 26, .box = {166, 62}, .outline = {2}, .at = {8, 12}});
    // Every card is first drawn as unclaimed and then converted, so this must come after the
    // progress veil, button and caption have been stored in the card.
    if (claimed(Challenges[number], mom))
        markClaimed(number);
}

// Serves both the first drawing and a fresh claim, so the two give the same look. The caption may
// be null and is then left out.
void ChallengeList::markClaimed(int number) {
    const Card& card = m_challengeCards[number];
    card.progress->hide();
    card.button->setFrame(localFrame("challBtnOk1.png"));
    if (card.caption)
        card.caption->setText(lala::getString("F_CHALL_COMPLETE"));
}

// The order of the tests sets what blocks what: a message blocks everything, while a result blocks
// the claim buttons but not the close button.
void ChallengeList::touchChall(Point point) {
    ViewMenuReady& hub = scene();
    if (hub.messageShown())
        return;
    if (m_sprChallClose->hit(point)) {
        // A touch on the close button ends here even if the close is refused, so it cannot reach a
        // card as well.
        if (hub.acceptClose())
            m_sprChallClose->restart(
                sequence(animate({"challCloseTou.png", "challCloseNor.png"}, 0.05), call([this] { endChall(); })));
        return;
    }
    if (m_sprChallSucc)
        return;
    for (int number = 0; number < ChallengeCount; ++number) {
        Sprite& button = *m_challengeCards[number].button;
        // A claimed challenge is passed over without sound or animation.
        if (!button.hit(point) || claimed(Challenges[number], *hub.m_infoMom))
            continue;
        hub.playEffect(sfx::ChallengeReward);
        // The number is captured by value, since the callback runs after the loop has moved on.
        button.restart(pressFrames(localFrame("challBtnTou1.png"), localFrame("challBtnNor1.png"),
                                   [this, number] { callbackChall(number); }));
    }
}

void ChallengeList::callbackChall(int number) {
    // claim() is asked again at the end of the press, and its result decides: on false the card
    // stays as it was and only the message appears.
    if (!claim(Challenges[number], *scene().m_infoMom))
        return scene().showComPopup(Message::ChallengeNotReached);
    scene().showBadge(Badge::Regulars);
    drawPopupChallSucc(number);
    markClaimed(number);
}

void ChallengeList::drawPopupChallSucc(int number) {
    scene().playEffect(sfx::Reward);
    if (m_sprChallSucc) // Two presses can end one after the other.
        m_sprChallSucc->removeFromParent();
    // Hangs on the challenge popup's own root, not on the scene, so it belongs to that popup.
    m_sprChallSucc = m_sprChall->addSprite({.frame = "MMDark.png"});
    const SpritePtr frame = addCaptionedSprite(*m_sprChallSucc, {.frame = "MMSuccBg.png", .at = {386, 326}},
                                               {.text = lala::getString("F_MM_ASK12"),
                                                .size = 40,
                                                .box = {506, 92},
                                                .color = {255, 236, 160},
                                                .outline = {4},
                                                .at = {320, 433}});
    frame->addSprite({.frame = "MMSuccIconCard1.png", .at = {522, 142}});
    frame->addSprite({.frame = "MMSuccTextBg.png", .at = {434, 97}})
        ->addLabel({.text = prizeName(number),
                    .koreanFont = Font1,
                    .size = byLanguage(30.f, 23),
                    .box = {261, 55},
                    .color = Black,
                    .at = {10, 6}});
    frame->addLabel({.text = goalText(number),
                     .koreanFont = Font1,
                     .size = 30,
                     .box = {504, 40},
                     .color = MessageYellow,
                     .at = {322, byLanguage(345, 316)}});
    if (isKorean())
        frame->addLabel(
            {.text = "다음 미션도 도전해보세요!", .koreanFont = Font1, .size = 30, .box = {504, 40}, .at = {322, 291}});
    addOkButton(*frame, {.captionSize = 28, .at = {467, -6}, .onPress = [this] {
                             scene().playEffect(sfx::Select);
                             m_sprChallSucc->removeFromParent();
                             // Setting the pointer to null is what lets touchChall reach the claim
                             // buttons again; removing the sprite alone would leave them dead.
                             m_sprChallSucc = nullptr;
                         }});
}

void ChallengeList::endChall() {
    // The message hangs on the scene, not on this popup, so closing the popup would not take it
    // along. A claim press still running when the close button is touched can raise one.
    scene().hideComPopup();
    scene().closePopup(m_sprChall);
    scene().drawMainMoney();
}

} // namespace hub
