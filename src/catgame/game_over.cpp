/*
 * Shows the results of a finished round and leads back to the hub. createOver builds the whole
 * screen in advance under one hidden backdrop; endRound switches the view and, after a pause,
 * showResults writes the bonuses and marks the best food. pressClose leaves at once or by way of
 * an interstitial, and both ways end in endCatGame. The view state guards the close button along
 * the way.
 */
#include "catgame/cat_game.h"

#include <fmt/format.h>

#include <utility>

namespace catgame {

namespace {

struct Column {
    int sunshineX, circleX, foodX, badgeX, tableX, nameX, bonusX;
    const char* table;
};

// Indexed by category, which is not the order on screen: from left to right stand categories 2, 3,
// 1 and 0, at sunshine positions 121, 505, 890 and 1283.
constexpr ByCategory<Column> Columns{{
    {1283, 1344, 1426, 1484, 1366, 1375, 1442, "catGameOverTable2.png"},
    {890, 960, 1051, 1109, 983, 994, 1061, "catGameOverTable1.png"},
    {121, 193, 288, 343, 217, 227, 294, "catGameOverTable1.png"},
    {505, 577, 651, 726, 600, 610, 675, "catGameOverTable2.png"},
}};

FrameNames badgeFrames() {
    return numbered(byLanguage("catGameScore_k{}.png", "catGameScore_f{}.png"), 1, 2);
}

} // namespace

void GameOver::createOver() {
    m_sprOverBg = scene().addSprite({.frame = "catGameOverBg.png", .z = layer::Results, .visible = false});
    Sprite& screen = *m_sprOverBg;
    const Action twinkle = forever(animate(numbered("catGameOverCirCle{}.png", 2, 3), 0.2));
    for (int category = 0; category < PRICE_CATEGORY_COUNT; ++category) {
        const Column& column = Columns[category];
        // Sunshine and badge are made for every category but stay transparent; showResults fades
        // in those of the best food alone.
        m_sprOverSunshine[category] =
            screen.addSprite({.frame = "catGameOverSunshine1.png", .at = {column.sunshineX, 422}, .z = -1, .opacity = 0});
        screen.addSprite({.frame = "catGameOverCirCle1.png", .at = {column.circleX, 275}})->run(twinkle);
        screen.addSprite({.frame = fmt::format("catGameOverFood{}.png", category + 1), .at = {column.foodX, 396}});
        m_sprOverScore[category] = screen.addSprite(
            {.frame = badgeFrames().front(), .at = {column.badgeX, 568}, .anchor = BottomCentre, .z = 1, .opacity = 0});
        screen.addSprite({.frame = column.table, .at = {column.tableX, 180}});
        screen.addLabel({.text = lala::getString(FoodNameKeys[category]),
                         .koreanFont = Font3,
                         .size = 46,
                         .box = {314, 86},
                         .outline = {3},
                         .at = {column.nameX, 309}});
        // Left without text here, because the bonuses are known only once the round is over.
        m_lbOverPrice[category] =
            screen.addLabel({.koreanFont = Font3, .size = 54, .box = {220, 86}, .outline = {3}, .at = {column.bonusX, 207}});
    }
    screen.addLabel({.text = lala::getString("CAT_RESULT_TITLE"),
                     .koreanFont = Font37T,
                     .size = 56,
                     .box = {800, 100},
                     .outline = {4},
                     .at = {560, 905}});
    screen.addMenu({.normal = "catGameClose1.png",
                    .pressed = "catGameClose2.png",
                    .at = {1920, 1080},
                    .anchor = TopRight,
                    .onPress = [this] { pressClose(); }});
}

void GameOver::endRound() {
    // Switched before the pause, so that touches on the board, still in sight for two seconds, no
    // longer reach the cats.
    scene().m_intViewCatState = View::GameOver;
    m_sprOverBg->run(after(2, [this] { showResults(); }));
}

void GameOver::showResults() {
    CatGame& game = scene();
    game.playEffect(sfx::CatGameOver);
    game.playEffect(sfx::Rank3);
    game.m_DataCommon->stopBgm1();
    m_sprOverBg->show();

    const InfoMom::Prices& bonuses = game.m_infoMom->m_intCatPricePlus;
    for (int category = 0; category < PRICE_CATEGORY_COUNT; ++category)
        m_lbOverPrice[category]->setText(fmt::to_string(bonuses[category]));
    // There may be no best food; then the bonuses stand without sunshine or badge.
    if (const std::optional<int> best = bestFood(bonuses)) {
        // The sunshine plays its four frames once, while the badge below goes on blinking between
        // its two.
        m_sprOverSunshine[*best]->run(sequence(fadeIn(EffectFade), animate(numbered("catGameOverSunshine{}.png", 1, 4), 0.1)));
        m_sprOverScore[*best]->run(sequence(fadeIn(EffectFade), forever(animate(badgeFrames(), 0.3))));
    }
}

void GameOver::pressClose() {
    CatGame& game = scene();
    // Leaving for an advertisement changes the view, so a second press on the button stops here
    // and cannot start another.
    if (game.m_intViewCatState != View::GameOver)
        return;
    // Asking also moves the count on, so this must be called just once for a game that ends.
    if (interstitialIsDue()) {
        game.m_intViewCatState = View::Interstitial;
        // The visit is not over yet: callbackInterstitial ends it when the advertisement reports
        // back.
        return game.showAdvertisement(AD_INTERSTITIAL, [this](int) { callbackInterstitial(); });
    }
    game.playEffect(sfx::Close);
    game.endCatGame();
}

// Every second game that ends online, unless the advertisements were bought off.
bool GameOver::interstitialIsDue() {
    DataCommon& data = *scene().m_DataCommon;
    // Returns before the count is touched, so games that end offline do not bring the next
    // interstitial closer.
    if (data.m_infoMom->m_intRemoveAd != 0 || data.getNetWorkState() != "1")
        return false;
    const bool due = data.m_intCatAdCount > 0;
    // From 0 the first game sets 1 and shows nothing; the second finds 1, is due and sets 0 again.
    data.m_intCatAdCount = due ? 0 : 1;
    return due;
}

void GameOver::callbackInterstitial() {
    // showAdvertisement passes on every result, but the visit may end only once. The first call
    // finds false and leaves true, so later ones do nothing.
    if (!std::exchange(m_intAdPaused, true))
        scene().run(after(0.1, [this] { scene().endCatGame(); }));
}

} // namespace catgame
