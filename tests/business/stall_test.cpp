/*
 * Runs whole days at the stall through the real scene, mostly by touches and waiting, and compares
 * the day's counters with the lasting state in mom(). A test sets level, stock or cards first,
 * because open() starts the day from them, then serves, cooks or uses skills. Many tests make two
 * things overlap, such as a reaction, a pause, a cut-in or exhaustion, and check that neither
 * leaves the other stuck. The later ones measure names and speech bubbles in several languages,
 * and the last one plays three days with random touches.
 */
#include "business/stall_test.h"
#include "core/languages.h"
#include "engine/audio.h"
#include "engine/label.h"

namespace business {
namespace {

using testing::Each;
using testing::ElementsAre;

// Within a point of it: pictures are whole pixels.
bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 && inner.right() <= outer.right() + 1 &&
           inner.top() <= outer.top() + 1;
}

TEST_F(StallTest, ASaleMovesStockStaminaAndMoney) {
    open();
    const Diner& diner = serveNext();
    // The order is copied, because the customer goes on living through the wait below.
    const StuCharFood order = diner.charfood;
    wait(1);
    EXPECT_EQ(mom().m_long_Money, 10'000 + order.m_moneyP);
    EXPECT_TRUE(shows(groupThousands(order.m_moneyP)));
    // An order of two pieces, for example, leaves 100 - 1 - 4 - 2 = 93.
    EXPECT_EQ(mom().m_int_stamina, 100 - 1 - 2 * order.length - 2);
    for (int food = FOOD_FILEFISH; food < FoodCount; ++food)
        EXPECT_EQ(day->m_intFood[food], OpeningStock - order.count(food));
    FoodTally sold{};
    order.addTo(sold);
    EXPECT_EQ(day->m_intSellNum, sold);
    // She goes straight on with a new, empty box of the kind just served.
    EXPECT_TRUE(holdsBox(day->m_intMamaAction));
    EXPECT_EQ(day->m_stuBoxfood.boxWish, order.boxWish);
    EXPECT_EQ(day->m_stuBoxfood.length, 0);
}

TEST_F(StallTest, EveryDayBeginsRested) {
    mom().m_int_stamina = 3;
    mom().m_int_mental = 0;
    open();
    EXPECT_EQ(mom().m_int_stamina, mom().m_int_staminaMax);
    EXPECT_EQ(mom().m_int_mental, mom().m_int_mentalMax);
    // Without this line a maximum of 0 would also satisfy the comparison above.
    EXPECT_GT(mom().m_int_mental, 0);
}

TEST_F(StallTest, TheTakingsAreGroupedByThousandsAndMayFallBelowNothing) {
    open();
    mom().m_long_Money = 0;
    day->showMoney1(GAIN, 1'234'567);
    EXPECT_TRUE(shows("1,234,567"));
    day->showMoney1(LOSS, 2'000'000);
    // 1,234,567 - 2,000,000 = -765,433. The takings may go below zero, while the purse stops
    // there.
    EXPECT_TRUE(shows("-765,433"));
    EXPECT_EQ(mom().m_long_Money, 0);
}

// A forged save's happiness makes every sale worth more than a 32-bit sum can hold.
TEST_F(StallTest, TheTakingsOfAnAbsurdSaveAgreeWithThePurse) {
    mom().m_intHappy = std::numeric_limits<int>::max();
    open();
    const std::int64_t start = mom().m_long_Money;
    for (int sale = 0; sale < 2; ++sale)
        serveNext();
    wait(1);
    // Two sales of 2,147,483,647 make 4,294,967,294, which needs the 64-bit sum.
    EXPECT_EQ(day->m_intDayMoney, std::int64_t{2} * std::numeric_limits<int>::max()); // each sale as large as a price may be
    EXPECT_EQ(day->m_intDayMoney, mom().m_long_Money - start);
    EXPECT_TRUE(shows(groupThousands(day->m_intDayMoney)));

    // A purse with no room for the whole of a sale takes what fits, and so do the takings.
    const std::int64_t takings = day->m_intDayMoney;
    // Leaves room for exactly 1,000 more, far less than the next sale is worth.
    mom().m_long_Money = std::numeric_limits<std::int64_t>::max() - 1'000;
    serveNext();
    wait(1);
    EXPECT_EQ(day->m_intDayMoney, takings + 1'000);
    EXPECT_TRUE(shows(groupThousands(takings + 1'000)));
}

TEST_F(StallTest, TheRightFoodInTheWrongBoxEndsTheCombo) {
    open();
    serveNext();
    const Diner& diner = nextDiner();
    const auto money = mom().m_long_Money;
    // The food is right and the box is the other kind, so nothing but the box can spoil the sale.
    fill(diner.charfood, diner.charfood.boxWish == BOX_EAT_IN ? BOX_TAKE_OUT : BOX_EAT_IN);
    tap(diner.serveBox().centre());
    // The ingredients are gone, so their cost is charged although nothing is paid.
    EXPECT_EQ(mom().m_long_Money, money - diner.charfood.m_moneyM);
    EXPECT_EQ(day->m_intCombo, 0);
    EXPECT_EQ(day->m_intMaxCombo, 1);
    // The miss is looked for once the customer has left, not at the moment of serving.
    waitUntil([&] { return diner.m_intState == R_CHOUT; });
    EXPECT_EQ(day->m_intCheckMiss, 1);
    EXPECT_THAT(mom().m_int_mental, testing::AllOf(testing::Ge(80), testing::Le(90)));
}

TEST_F(StallTest, OneTouchServesOneCustomer) {
    open();
    waitUntil([this] { return day->m_vecRoom.size() == 2; });
    const Diner& first = nextDiner();
    // Puts both customers on one spot, so a single touch hits the two of them.
    day->m_vecRoom[1]->m_sprChar->setPosition(first.m_sprChar->position());
    openBox(BOX_EAT_IN);
    tap(first.serveBox().centre());
    EXPECT_EQ(first.m_intState, R_SERVED);
    EXPECT_EQ(day->m_vecRoom[1]->m_intState, R_ORDER);
}

TEST_F(StallTest, FoodTakenOffOrAbandonedGoesBackToTheStock) {
    open();
    openBox(BOX_EAT_IN);
    for (const int food : {FOOD_FILEFISH, FOOD_FILEFISH, FOOD_SHRIMP})
        put(food);
    // Takes one filefish out of the box again. Of the two put in, one is left, so its stock reads
    // 7.
    tap({955, 634});
    EXPECT_THAT(day->m_intFood, ElementsAre(8, 7, 8, 8, 8, 7));
    // Changing to the other box empties the first, and its food returns to the stock.
    openBox(BOX_TAKE_OUT);
    EXPECT_THAT(day->m_intFood, Each(8));
    EXPECT_EQ(day->m_stuBoxfood.length, 0);
}

TEST_F(StallTest, CookAllFillsTheCounterAndRestGivesTheStaminaBack) {
    open();
    touch(day->m_sprBtnCook);
    touch(day->m_sprBtnCookAll);
    waitUntil([this] { return !day->m_intCookMode; });
    EXPECT_THAT(day->m_intFood, Each(FullStock));
    // Eight cooking steps at 2 stamina each fill the counter and leave 84.
    EXPECT_EQ(mom().m_int_stamina, 100 - 8 * 2);
    touch(day->m_sprBtnRest);
    wait(4.8);
    EXPECT_EQ(mom().m_int_stamina, 100 - 8 * 2 + 10);
}

TEST_F(StallTest, TheEndOfAReactionLeavesANewerActionAlone) {
    mom().m_int_level = 50;
    open();
    serveNext();
    // The skill starts while she is still reacting to the sale. When that reaction ends, it must
    // not put her back to ACTION_NOR.
    touch(*day->m_menuSkill[SKILL_MAGIC_CIRCLE]);
    wait(1);
    EXPECT_EQ(day->m_intMamaAction, ACTION_SKILL3);
    // By now the circle has run its full course and has to clean up after itself.
    wait(2);
    EXPECT_THAT(day->m_intFood, Each(FullStock));
    EXPECT_EQ(day->m_intMamaAction, ACTION_NOR);
    EXPECT_EQ(day->m_intPauseKind, PAUSE_NONE);
}

TEST_F(StallTest, ExhaustionPassesWhateverTheDayIsDoing) {
    open();
    serveNext();
    // Just enough for the end of the sale's reaction to use up.
    mom().m_int_stamina = 2;
    wait(0.9);
    EXPECT_EQ(day->m_intMamaAction, ACTION_HP0);
    // A cut-in holds the day, yet her recovery has to go on, or she would stay exhausted.
    day->m_intView = VIEW_CUTIN;
    wait(1.3);
    EXPECT_EQ(day->m_intMamaAction, ACTION_NOR);
    EXPECT_EQ(mom().m_int_stamina, 1);
}

TEST_F(StallTest, ExhaustionDropsWhateverSheHasTakenUp) {
    open();
    serveNext();
    // Taken after the sale, so any food lost later to an abandoned box would show.
    const FoodStock stock = day->m_intFood;
    mom().m_int_stamina = 2;
    day->pressCook(); // before the sale's reaction ends and takes the last of her stamina
    waitUntil([this] { return day->m_intMamaAction == ACTION_HP0; });
    EXPECT_FALSE(day->m_intCookMode);

    wait(1.3);
    // Enough for a box and one shrimp, so that the box is surely in her hands when the next
    // payment exhausts her.
    mom().m_int_stamina = 20;
    openBox(BOX_TAKE_OUT);
    put(FOOD_SHRIMP);
    // Costs more than she has, which exhausts her at once; the shrimp must return to the stock.
    day->payStamina(100);
    EXPECT_EQ(day->m_stuBoxfood.length, 0);
    EXPECT_EQ(day->m_intFood, stock);

    wait(1.3);
    touch(day->m_sprBtnRest);
    // The same again while she rests, since resting is a mode of its own that has to be dropped.
    day->payStamina(100);
    EXPECT_FALSE(day->m_intRestMode);
}

TEST_F(StallTest, TheMagicCircleStopsTheCookingStep) {
    mom().m_int_level = 50;
    open();
    touch(day->m_sprBtnCook);
    touch(day->m_sprBtnCookAll);
    touch(*day->m_menuSkill[SKILL_MAGIC_CIRCLE]);
    // The test above sees the circle fill the counter within three seconds. At two seconds it has
    // not yet done so, and any rise in stock would come from the cooking step that should have
    // stopped.
    wait(2);
    EXPECT_EQ(day->m_sprMama->frameName(), "mom_nor.png");
    EXPECT_THAT(day->m_intFood, Each(OpeningStock));
    EXPECT_EQ(mom().m_int_stamina, mom().m_int_staminaMax);
}

TEST_F(StallTest, TheSpeedySkillWearsOffAndItsButtonComesBack) {
    mom().m_int_level = 30;
    open();
    const Node& button = *day->m_menuSkill[SKILL_SPEEDY];
    // One short of the price of 75, so the touch must do nothing.
    mom().m_int_mental = 74;
    touch(button);
    EXPECT_FALSE(day->m_intSkillT);
    mom().m_int_mental = 75;
    touch(button);
    EXPECT_EQ(mom().m_int_mental, 0);
    // The skill lasts between 28.5 and 29 seconds.
    wait(28.5);
    EXPECT_TRUE(day->m_intSkillT);
    wait(0.5);
    EXPECT_FALSE(day->m_intSkillT);
    // The button returns between 89 and 90 seconds after the touch, so its rest goes on long after
    // the skill has ended.
    wait(60);
    EXPECT_FALSE(button.visible());
    wait(1);
    EXPECT_TRUE(button.visible());
}

TEST_F(StallTest, TheLandladysCutInHoldsTheDayAndThenPays) {
    data().m_infoVisitorN->m_intItemCardCount = 1;
    data().m_infoVisitorN->m_stuRegular[0] = {CUSTOMER_LANDLADY, 3, 100};
    open();
    Diner& landlady = day->diner(CUSTOMER_LANDLADY);
    // Brings her in at once, without waiting for her turn to come round.
    landlady.goInitChar();
    landlady.walkIn();
    waitUntil([this] { return day->m_intView == VIEW_CUTIN; });
    // Kept to show that the day's clock stands still for as long as the cut-in lasts.
    const int tick = day->m_intDayTick;
    wait(0.9);
    EXPECT_EQ(day->m_intDayTick, tick);
    wait(0.2);
    EXPECT_TRUE(day->running());
    EXPECT_EQ(day->m_intDayMoney, landlady.charfood.m_moneyP);
}

TEST_F(StallTest, ASaleThatARingPutOffDoesNotLeaveHerExhaustedForGood) {
    mom().m_intItemInstallSet = {RING_SAVE, 0};
    open();
    Diner& diner = nextDiner();
    openBox(BOX_EAT_IN);
    // The customer is marked as served by hand, and the ring's cut-in then begins before the sale
    // has been carried out.
    diner.setState(R_SERVED);
    day->m_intCombo = GrandCombo; // her delight outlasts the exhausted face
    day->startItemSkill(RING_SAVE, 0);
    // Exhausts her while the sale is still waiting behind the cut-in.
    day->payStamina(1000);
    // With her stamina restored, a block that is still there after the wait can only be a reaction
    // that never ended.
    mom().m_int_stamina = 50;
    wait(5);
    EXPECT_EQ(day->m_intDayMoney, diner.charfood.m_moneyP);
    EXPECT_FALSE(blocksTouches(day->m_intMamaAction));
}

TEST_F(StallTest, TheStallsButtonsLetATouchThroughToThePopupAboveThem) {
    constexpr Point FilefishMinus{955, 634};
    open();
    awaitQuestion();
    openBox(BOX_EAT_IN);
    put(FOOD_FILEFISH);
    day->pauseBussiness(PAUSE_OPTION);
    // The button and the calculator lie under the open popup here, so neither touch may reach
    // them.
    tap(FilefishMinus);
    touch(*day->m_menuCalculator);
    EXPECT_EQ(day->m_stuBoxfood.count(FOOD_FILEFISH), 1);
    EXPECT_FALSE(day->m_intCalcShow);

    day->resumeBussiness();
    wait(0.5);
    const int held = day->m_stuBoxfood.length;
    // The same touches work once the popup is gone, which proves that the points were right the
    // first time.
    tap(FilefishMinus);
    touch(*day->m_menuCalculator);
    EXPECT_EQ(day->m_stuBoxfood.length, held - 1);
    EXPECT_TRUE(day->m_intCalcShow);
}

TEST_F(StallTest, ACustomerWhoLeavesInAPauseDoesNotBlockTheLineNextTime) {
    open();
    Diner& diner = serveNext();
    // The pause falls between the sale and his departure, and he has to finish leaving after it.
    day->pauseBussiness(PAUSE_MAMASKILL3);
    wait(3);
    day->resumeBussiness();
    waitUntil([&] { return diner.m_intState == R_CHOUT; });
    // Sends the same customer in again, so anything left over from his first visit would hold him
    // up.
    diner.goInitChar();
    diner.walkIn();
    wait(1.7);
    EXPECT_EQ(diner.m_intState, W_NOW);
}

TEST_F(StallTest, ACustomerLeavesEvenIfHisBarEndsBeforeHeGrowsImpatient) {
    open();
    const Diner& diner = nextDiner();
    wait(1);
    day->m_intView = VIEW_CUTIN; // holds the tick but not the bar
    // More than 21 seconds, the longest patience that the rules' test expects.
    wait(25);
    EXPECT_EQ(diner.m_intState, R_CHOUT);
    EXPECT_EQ(day->m_intCheckMiss, 1);
}

TEST_F(StallTest, PatienceStandsStillInAPause) {
    open();
    const Diner& diner = nextDiner();
    wait(1);
    day->m_intView = VIEW_CUTIN;
    // The view holds the tick and the pause holds the bar, so both measures of his patience stop.
    day->pauseBussiness(PAUSE_OPTION);
    wait(30);
    day->m_intView = VIEW_START;
    day->resumeBussiness();
    // With the second before the pause this makes about 21 seconds of running time; the 30 in
    // between must not count.
    wait(20);
    EXPECT_EQ(diner.m_intState, R_ORDER);
    wait(0.5);
    EXPECT_EQ(diner.m_intState, R_TIMEOVER);
}

TEST_F(StallTest, TheFirstSumOfTheDayCanBeAnsweredButNotUnderAPopup) {
    open();
    awaitQuestion();
    // Any view other than the running day has to keep the calculator shut, even when a sum is
    // waiting.
    day->m_intView = VIEW_ENV;
    touch(*day->m_menuCalculator);
    EXPECT_FALSE(day->m_intCalcShow);
    day->m_intView = VIEW_START;
    touch(*day->m_menuCalculator);
    // Between two keys and on the display: over the stamina potion, the rest button and the cook button.
    for (const Point point : {Point{1664.5, 260}, Point{1785.5, 350}, Point{1800, 540}})
        tap(point);
    // The pad swallows touches that miss its keys, so what lies beneath it stays untouched.
    EXPECT_EQ(mom().m_int_itemStamina, 5);
    EXPECT_FALSE(day->m_intRestMode || day->m_intCookMode);

    // Types the answer digit by digit, from the left.
    for (const char digit : std::to_string(day->m_intTotalNum))
        tap(KeyPad::keyBox(digit - '0').centre());
    tap(KeyPad::keyBox(KEY_ENTER).centre());
    const int sticks = day->teacher().m_intFoodMaxCount;
    // Each stick of fish cake earns 600 and takes one from the stock.
    EXPECT_EQ(day->m_intDayMoney, 600 * sticks);
    EXPECT_EQ(day->m_intFood[FOOD_FISH_CAKE], OpeningStock - sticks);
    EXPECT_EQ(mom().m_int_stamina, 100 - AnswerCost);
}

TEST_F(StallTest, TheTeacherIsOneMissWhenHeGivesUpOrFindsNoFishCake) {
    open();
    const auto missesOfHisLeaving = [this] {
        int before = 0;
        // Each poll that does not yet find him gone notes the misses and returns false through the
        // comma, so before holds the count from just ahead of his leaving.
        waitUntil([&] { return day->teacher().m_intState == R_CHOUT || (before = day->m_intCheckMiss, false); });
        return day->m_intCheckMiss - before;
    };
    awaitQuestion();
    // The calculator is open when he gives up, and it has to close with his departure.
    touch(*day->m_menuCalculator);
    EXPECT_EQ(missesOfHisLeaving(), 1);
    EXPECT_FALSE(shows("calculBg.png"));

    // FullStock is as much as the counter can hold, so taking it off leaves no fish cake for him.
    day->changeFood(FOOD_FISH_CAKE, -FullStock);
    day->teacher().goInitChar();
    day->teacher().eatCh8();
    EXPECT_EQ(missesOfHisLeaving(), 1);
    // This visit is counted among the misses of customers, not in the stick count as well.
    EXPECT_EQ(day->m_intStickMiss, 0);
}

TEST_F(StallTest, TheMothersSorryFaceForTheTeacherFadesIn) {
    open();
    day->changeFood(FOOD_FISH_CAKE, -FullStock);
    day->teacher().goInitChar();
    day->teacher().eatCh8();
    // Searches the children by picture name; a node that is not a sprite counts as an empty name
    // and is passed over.
    const auto face = std::ranges::find(day->children(), "faceMom2_0.png", [](const NodePtr& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(node.get());
        return sprite ? sprite->frameName() : "";
    });
    ASSERT_NE(face, day->children().end());
    // Looks at the start, after 0.3 and after 0.6 seconds: invisible, half there, fully there.
    for (const auto& [seconds, opacity] : {std::pair{0.0, 0}, {0.3, 128}, {0.3, Opaque}}) {
        wait(seconds);
        EXPECT_NEAR((*face)->opacity(), opacity, 1);
    }
}

TEST_F(StallTest, APotionCountsDownWithAPopOfItsNumberOverTheGauges) {
    mom().m_int_itemStamina = 4;
    mom().m_int_itemMental = 2;
    mom().m_int_mental = 30;
    open();
    // The members are references, so the checks after the touch read the live count and not a copy
    // from before.
    struct Case {
        const Condition::Gauge& gauge;
        const int& potions;
        int z;
    };
    for (const auto& [gauge, potions, z] :
         {Case{day->m_staminaGauge, mom().m_int_itemStamina, 7}, Case{day->m_mentalGauge, mom().m_int_itemMental, 8}}) {
        SCOPED_TRACE(gauge.name);
        const int before = potions;
        director().input().touchDown(gauge.potion->screenBox().centre());
        director().input().touchUp(gauge.potion->screenBox().centre());
        wait(0.1);
        EXPECT_EQ(potions, before - 1);
        EXPECT_EQ(gauge.potionCount->text(), std::to_string(before - 1));
        // A tenth of a second after the touch the number stands at three times its size; 0.2
        // seconds later it is back to normal.
        EXPECT_EQ(gauge.potionCount->scale(), Point(3, 3));
        EXPECT_EQ(gauge.potionCount->z(), z);
        wait(0.2);
        EXPECT_EQ(gauge.potionCount->scale(), Point(1, 1));
    }
}

TEST_F(StallTest, NothingIsTouchedBeforeItIsBuilt) {
    mom().m_int_level = 50;
    open(0);
    waitUntil([this] { return !day->m_intMenuLock; });
    // The test needs the short time in which the menu is unlocked but the scene is not yet
    // complete, so it stops if that has passed.
    ASSERT_FALSE(day->m_loaded);
    for (const Point point : {EatInArea[3].centre(), Point{80, 230}, Point{1735, 50}}) {
        director().input().touchDown(point);
        director().input().touchUp(point);
    }
    wait(0.5);
    EXPECT_EQ(day->m_intMamaAction, ACTION_NOR);
    EXPECT_EQ(day->m_intPauseKind, PAUSE_NONE);
}

TEST_F(StallTest, OnlyTheFirstResultOfTheInterstitialCounts) {
    data().m_intAdNum = 1;
    open();
    EXPECT_EQ(day->m_intView, VIEW_AD_1);
    // The waiting interstitial is used up as soon as it is shown.
    EXPECT_EQ(data().m_intAdNum, 0);
    host_result::advertisement(REWARD_LOAD_FAIL);
    wait(0.5);
    EXPECT_TRUE(day->running());
    // Another view is set by hand, so a late second result that still acted would visibly change
    // it.
    day->m_intView = VIEW_EXITQ;
    host_result::advertisement(REWARD_CLOSE);
    wait(0.1);
    EXPECT_EQ(day->m_intView, VIEW_EXITQ);
}

// The name lies between the food row and the patience bar, clear of the heart.
int framesLike(const std::string& prefix, const Node& node = *director().scene()) {
    // Counts the sprites whose picture name begins with the prefix, in node and everything below
    // it. Nodes that are not sprites add nothing themselves, but their children are still
    // searched.
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    int found = sprite && sprite->frameName().starts_with(prefix) ? 1 : 0;
    for (const NodePtr& child : node.children())
        found += framesLike(prefix, *child);
    return found;
}

TEST_F(StallTest, ACelebrityIsAnnouncedOnceAVisitAndNamedInKorean) {
    speak("ko");
    open();
    Diner& columnist = day->diner(CUSTOMER_COLUMNIST);
    // The second visit would show two pictures if the first had left one behind.
    for (int visit = 0; visit < 2; ++visit) {
        columnist.goInitChar();
        columnist.showTutorialOrder();
        wait(0.5);
        EXPECT_TRUE(shows("orderName10.png"));
        EXPECT_EQ(framesLike("charTextKo10_"), 1);
        EXPECT_EQ(framesLike("charEff10_"), 1);
        columnist.outCharSucc(0);
        waitUntil([&] { return columnist.m_intState == R_CHOUT; });
        EXPECT_EQ(framesLike("charTextKo10_") + framesLike("charEff10_"), 0);
    }
    speak("en");
}

TEST_F(StallTest, EveryNameIsOneReadableLineInsideItsPlaceOnTheOrderWindow) {
    constexpr Rect NamePlace{12, 36, 160, 54};
    constexpr float Readable = 13; // the longest, "Mestre de Taekwondo", comes out near 14
    constexpr float Padding = 3;   // around the letters of a text's picture
    for (const std::string_view language : LANGUAGES) {
        if (language == "ko")
            continue; // names are pictures there
        speak(language);
        for (int kind = CUSTOMER_ORDINARY; kind < CustomerKindCount; ++kind) {
            if (kind == CUSTOMER_TEACHER)
                continue;
            const LabelSpec spec = OrderWindow::nameLabel(kind);
            const Label name(spec);
            SCOPED_TRACE(testing::Message() << language << " " << name.text());
            ASSERT_FALSE(name.text().starts_with("F_"));
            // Finds the size at which the name fits its box; the checks below use that size and
            // look for letters the font lacks.
            const TextFit fit = fitText(name.text(), name.style());
            EXPECT_GE(fit.fontSize, Readable);
            EXPECT_EQ(fit.unknownGlyphs, 0);
            const Rect box{spec.at, spec.box};
            // Accents and tall letters may reach out of the label's box, but not out of the place.
            const Rect ink = paintText(name.text(), name.style()).drawn;
            // Turns the ink from the picture, measured downwards, to the window, measured upwards,
            // and takes off the padding. With a box top of 90 and ink from 5 to 45, the letters
            // stand between 48 and 82.
            const Rect inkOnWindow{box.x + ink.x + Padding, box.top() - ink.top() + Padding, ink.width - 2 * Padding,
                                   ink.height - 2 * Padding};
            EXPECT_TRUE(within(box, NamePlace));
            EXPECT_TRUE(within(inkOnWindow, NamePlace));

            // Measures the name again at the size found but with no box, so it stays on one line.
            // If that line is wider than the box, the name must have been broken.
            TextStyle unwrapped = name.style();
            unwrapped.size = fit.fontSize;
            unwrapped.box = {};
            EXPECT_LE(fitText(name.text(), unwrapped).size.width, box.width + 1) << "wraps";
        }
    }
    speak("en");
}

TEST_F(StallTest, HerWordsStayInsideTheirBubbleInEveryScript) {
    mom().m_intRemoveAd = 1;
    for (const char* language : {"ko", "en", "de", "ru", "th", "ar", "vi"}) {
        speak(language);
        open();
        for (const Desa line : {Desa::NoStamina, Desa::NoMental, Desa::FoodFull, Desa::NoTrayFood, Desa::Runner, Desa::Thief}) {
            SCOPED_TRACE(testing::Message() << language << ", line " << static_cast<int>(line));
            day->showDesa(line);
            wait(0.5); // slid in
            // There must be exactly one bubble, so a new line may not appear beside an older one.
            std::vector<NodePtr> bubbles;
            std::ranges::copy_if(day->children(), std::back_inserter(bubbles), [](const NodePtr& node) {
                const auto* sprite = dynamic_cast<const Sprite*>(node.get());
                return sprite && sprite->frameName() == "dialogBox.png";
            });
            ASSERT_EQ(bubbles.size(), 1U);
            const NodePtr& bubble = bubbles.front();
            ASSERT_EQ(bubble->children().size(), 1U);
            const Node& words = *bubble->children().front();
            EXPECT_TRUE(within(words.screenBox(), bubble->screenBox()));
            // Words may also be a picture, and then the bounds above are all there is to check.
            if (const auto* label = dynamic_cast<const Label*>(&words)) {
                const Rect ink = paintText(label->text(), label->style()).drawn;
                // Both are in the label's own coordinates, hence the box that starts at 0, 0.
                EXPECT_TRUE(within(ink, Rect{{0, 0}, label->style().box})) << label->text();
                EXPECT_GE(fitText(label->text(), label->style()).fontSize, 16) << label->text();
            }
            // Lets the bubble leave before the next line is shown; otherwise two would be counted.
            wait(2.5);
        }
    }
    speak("en");
}

// What the day asks of the music, in order.
class MusicLog : public Audio {
public:
    // Keeps a reference, so the vector has to outlive the log.
    explicit MusicLog(std::vector<std::string>& log) : m_log(log) {}
    void playMusic(const std::string& path) override { m_log.push_back("play " + path); }
    void pauseMusic() override { m_log.emplace_back("pause"); }
    void resumeMusic() override { m_log.emplace_back("resume"); }

private:
    std::vector<std::string>& m_log;
};

// Both are due a second after entry; an interstitial that came first would find no music to pause.
TEST_F(StallTest, TheDayStartsBeforeTheInterstitialThatHoldsIt) {
    std::vector<std::string> music;
    setAudio(std::make_unique<MusicLog>(music));
    data().m_intAdNum = 1;
    open();
    ASSERT_EQ(day->m_intView, VIEW_AD_1);
    // The music must have started before it is paused, and nothing else may come between.
    ASSERT_THAT(music, ElementsAre(testing::StartsWith("play "), "pause"));
    host_result::advertisement(REWARD_CLOSE);
    wait(0.1);
    EXPECT_EQ(music.back(), "resume");
    // Takes the log out before the vector it writes to goes out of scope.
    setAudio(nullptr);
}

TEST_F(StallTest, TheEveningIsPeakTimeFromGradeAAndNeverComesAtGradeE) {
    mom().m_intRemoveAd = 1;
    // At 0 the mark passes without an evening; at 59 the evening comes without a peak, and 60 is
    // the first value with one.
    for (const auto& [pop, period, peak] :
         {std::tuple{0, TIME_AFTERNOON, false}, {59, TIME_EVENING, false}, {60, TIME_EVENING, true}}) {
        mom().m_intPop = pop;
        open();
        // One tick before the second mark, and the wait of 0.2 seconds is about two ticks, so the
        // change falls inside it.
        day->m_intDayTick = dayPlan(day->m_intStartRating).periodMarks[1] - 1;
        wait(0.2);
        EXPECT_EQ(day->m_intDayTime, period) << pop;
        EXPECT_EQ(day->m_intPeakTime, peak) << pop;
    }
}

// Skills, cards, rings and events overlap in ways that no script foresees.
TEST_F(StallTest, FranticTouchesNeitherJamTheDayNorUnbalanceItsBooks) {
    constexpr Rect CornerButtons{1550, 0, 370, 110};
    mom().m_int_level = MAX_LEVEL;
    mom().m_int_itemStamina = mom().m_int_itemMental = 99;
    mom().m_intItemInstallSet = {6, 7};
    mom().m_intRemoveAd = data().m_intBriefCrack = 1;
    data().m_infoVisitorN->m_intItemCardCount = 3;
    data().m_infoVisitorN->m_stuRegular = {
        {{CUSTOMER_LANDLADY, 3, 100}, {CUSTOMER_NURSE, 3, 100}, {CUSTOMER_SCHOOLGIRL, 2, 100}}};
    for (const int pop : {0, 40, 400}) {
        mom().m_intPop = pop;
        // Enough that losses are unlikely to empty the purse. It stops at 0 while the takings go
        // on falling, and the two would then no longer agree.
        mom().m_long_Money = 1'000'000;
        open();
        int blockedFrames = 0;
        waitUntil([&] {
            if (day->m_intView == VIEW_END)
                return true;
            // A block is normal for a while, so it is counted over frames in a row and starts
            // again from 0 as soon as it clears.
            const bool stuck = day->running() && (blocksTouches(day->m_intMamaAction) || day->m_intPauseKind != PAUSE_NONE);
            blockedFrames = stuck ? blockedFrames + 1 : 0;
            // The purse has to match the takings in every frame, not just at the end of the day.
            // Throwing leaves the wait at once, which an ASSERT could not do from a function that
            // returns a value.
            if (blockedFrames > 10 * 60 || mom().m_long_Money != 1'000'000 + day->m_intDayMoney)
                throw std::runtime_error("jammed or out of balance at word of mouth " + std::to_string(pop));
            // A point is drawn in each frame, and about half of them are touched.
            if (const Point at{randomInt(0, 1920), randomInt(0, 760)}; randomInt(0, 1) == 0 && !CornerButtons.contains(at)) {
                director().input().touchDown(at);
                director().input().touchUp(at);
            }
            return false;
        });
    }
}

} // namespace
} // namespace business
