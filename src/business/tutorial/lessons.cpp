/*
 * Writes the tutorial as a list of steps, without running them yet. A step pairs a condition,
 * either a touch or a state of the game, with the deed to do once it is met, and the steps are
 * played later in the order in which they are added here. The deeds work the real stall through
 * the scene, and the cat's dialog, hand and highlights through the guide. The lessons lean on one
 * another: what one leaves lit or open may be hidden by the next, so they cannot be reordered
 * alone.
 */
#include "business/view_business_game.h"

// The tutorial's script, in the order in which it is played.
namespace business {
namespace {

using enum TutorialGuide::Pointing;

constexpr Point AtCookButton{1776, 510};
constexpr Point AtCookAllButton{1452, 133};
constexpr Point AtCustomer{1110, 270};

// Two of the four stations are full, and a third is not empty.
bool cookedEnough(const FoodStock& stock) {
    // A station at or above FullStock counts as 100 and one below it by its own amount, so
    // overfilling one does not help. With 100, 100 and 0 the sum is 200 and the lesson waits; with
    // 100, 100 and 1 it is 201 and the lesson goes on.
    int sum = 0;
    for (int food = 0; food < StationCount; ++food)
        sum += stock[food] >= FullStock ? 100 : stock[food];
    return sum > 200;
}

} // namespace

// The lambdas run long after this call has returned. They may still capture guide and day by
// reference, because both names stand for objects that outlive the call; a plain local variable
// would have to be copied.
void Tutorial::teachCooking() {
    TutorialGuide& guide = *m_guide;
    ViewBusinessGame& day = scene();

    // Takes the arrow through onTouch, for onNext would play Select where this step plays Confirm.
    onTouch([&](Point point) { return guide.pressNext(point); },
            [&] {
                day.playEffect(sfx::Confirm);
                guide.changeTutoF(Side::Left, 2);
                guide.highlight(localFrame("tutoSelCook.png"), {1814, 513});
                guide.pointAt(AtCookButton, Up);
            });
    onTouch([&](Point point) { return guide.m_sprTutoSel->hit(point); },
            [&] {
                day.playEffect(sfx::Select);
                guide.changeTutoF(Side::Left, 3);
                guide.m_sprTutoTouch->hide();
                day.showCookChoices(true);
            });
    onNext([&] {
        guide.changeTutoF(Side::Left, 4);
        guide.m_sprTutoSel2->show();
    });
    onNext([&] {
        guide.changeTutoF(Side::Left, 5);
        guide.m_sprTutoSel2->setPosition({1500, 53});
    });
    onNext([&] {
        guide.changeTutoF(Side::Left, 6);
        guide.m_sprTutoSel2->hide();
    });
    pages(Side::Left, 7, 7);
    onTouch([](Point) { return true; },
            [&] {
                day.playEffect(sfx::Select);
                guide.hideDialog();
                guide.m_sprTutoSel->hide();
                day.showCookChoices(false);
                guide.pointAt(AtCookButton, Up);
            });
    once([&] { return cookedEnough(day.m_intFood); },
         [&] {
             guide.m_sprTutoTouch->hide();
             guide.changeTutoF(Side::Left, 8);
             day.diner(CUSTOMER_LANDLADY).goInitChar();
             day.diner(CUSTOMER_LANDLADY).walkIn();
         });
    // This goes to the step that once has just added, so no other step may be added in between.
    // Returning false keeps a touch from ending the step: touches work the controls, and only
    // cookedEnough moves the script on.
    m_script.back().touched = [this](Point point) {
        touchCookControls(point);
        return false;
    };
}

// The controls work as on any day, and the hand shows what is still to be pressed.
void Tutorial::touchCookControls(Point point) {
    ViewBusinessGame& day = scene();
    if (day.m_sprBtnCook.hit(point))
        day.pressCook();
    else if (day.m_intCookMode && day.m_sprBtnCookAll.hit(point))
        day.pressCookAll();
    else if (day.m_intCookMode && day.m_sprBtnCookSel.hit(point))
        day.pressCookSelect();
    else
        day.touchStation(point);

    // The hand is set after the press, because the press may change the mode that decides where it
    // points. The sound is played for a touch that meets no control, too.
    playEffect(sfx::Confirm);
    if (!day.m_intCookMode)
        m_guide->pointAt(AtCookButton, Up);
    else if (day.m_intBtnCookAll == COOK_UNDECIDED)
        m_guide->pointAt(AtCookAllButton, Down);
    else
        m_guide->m_sprTutoTouch->hide();
}

void Tutorial::teachServing() {
    TutorialGuide& guide = *m_guide;
    ViewBusinessGame& day = scene();
    Diner& customer = day.diner(CUSTOMER_LANDLADY);

    onNext([&] {
        guide.hideDialog();
        customer.callToRoom(0);
    });
    once([&] { return customer.m_intState == W_OUT2; },
         [&] {
             customer.showTutorialOrder();
             guide.highlight("tutoSelOrder.png", {179, 408});
             guide.moveTo(Side::Right);
             guide.changeTutoF(Side::Right, 1);
             day.m_menuOption->hide();
         });
    pages(Side::Right, 2, 3);
    onNext([&] {
        guide.hideDialog();
        guide.m_sprTutoSel->hide();
        guide.pointAt({1417, 546}, Down);
    });
    onTouch([&](Point point) { return day.m_sprBox1->hit(point); },
            [&] {
                day.playEffect(sfx::Confirm);
                day.openBox(BOX_TAKE_OUT);
                guide.pointAt({1087, 515}, Down);
            });
    // The loop adds two steps. The first waits for FOOD_TTEOKBOKKI and then moves the hand to
    // 1311, 367; the second waits for FOOD_GIMMARI and then moves it to the customer.
    for (const auto& [food, nextHint] : {std::pair{FOOD_TTEOKBOKKI, Point{1311, 367}}, {FOOD_GIMMARI, AtCustomer}})
        onTouch([&, food = food](Point point) { return guide.m_sprTutoTouch->hit(point) || day.trayFoodAt(point) == food; },
                [&, food = food, nextHint = nextHint] {
                    day.playEffect(sfx::Confirm);
                    day.putBoxfood(food);
                    guide.pointAt(nextHint, Down);
                });
    onTouch([&](Point point) { return guide.m_sprTutoTouch->hit(point) || customer.m_sprChar->hit(point); },
            [&] {
                day.playEffect(sfx::Confirm);
                guide.m_sprTutoTouch->hide();
                guide.changeTutoF(Side::Right, 4);
                customer.m_sprChar->hide();
                customer.m_orderWindow.close();
                // Served by script, unpaid: she keeps the filled pack in her hands, for the pack is drawn with her and
                // its foods with the tray, and the order sheet and the removal buttons of the next pages are about it.
            });
    // The left pages go on at 9 because teachCooking stopped at 8: the numbers run on per side,
    // not per lesson.
    onNext([&] {
        guide.moveTo(Side::Left);
        guide.changeTutoF(Side::Left, 9);
        guide.highlight("tutoSelOrder2.png", {1745, 845});
    });
    onNext([&] {
        guide.changeTutoF(Side::Left, 10);
        guide.highlight("tutoSelMinus.png", {1300, 429});
    });
    pages(Side::Left, 11, 11);
}

// Nothing is hidden between these pages, as highlight reuses one sprite and replaces its last
// picture. The final one stays lit through page 14, until teachFishCake hides it.
void Tutorial::teachStamina() {
    TutorialGuide& guide = *m_guide;
    onNext([&] {
        guide.changeTutoF(Side::Left, 12);
        guide.highlight(localFrame("tutoSelRest.png"), {1814, 385});
    });
    onNext([&] {
        guide.changeTutoF(Side::Left, 13);
        guide.highlight("tutoSelHp1.png", {1684, 214});
    });
    pages(Side::Left, 14, 14);
}

void Tutorial::teachFishCake() {
    TutorialGuide& guide = *m_guide;
    ViewBusinessGame& day = scene();
    Teacher& teacher = day.teacher();

    onNext([&] {
        guide.moveTo(Side::Right);
        guide.changeTutoF(Side::Right, 5);
        guide.m_sprTutoSel->hide();
    });
    pages(Side::Right, 6, 6);
    onNext([&] {
        guide.changeTutoF(Side::Right, 7);
        guide.highlight("tutoSelCal.png", {925, 712});
        teacher.goInitChar();
        teacher.walkIn();
    });
    onNext([&] {
        guide.hideDialog();
        teacher.eatCh8();
    });
    onTouch(
        [&](Point point) {
            // The test also does the typing: it hands a key to the pad before judging it, Enter
            // included. While the pad is not shown there is no key, and an empty optional is not
            // equal to KEY_ENTER, so the step waits. The script looks only for Enter, not at what
            // was typed before it.
            const auto key = day.m_intCalcShow ? KeyPad::keyAt(point) : std::nullopt;
            if (key)
                day.touchKey(*key);
            return key == KEY_ENTER;
        },
        [&] {
            guide.changeTutoF(Side::Right, 8);
            guide.m_sprTutoSel->hide();
        });
}

void Tutorial::teachTroubles() {
    TutorialGuide& guide = *m_guide;
    ViewBusinessGame& day = scene();

    onNext([&] {
        guide.m_sprTutoSpecial->show();
        // No later step shows the skip button again.
        guide.m_menuTutoSkip->hide();
        guide.moveTo(Side::Centre);
        guide.changeTutoF(Side::Centre, 1);
    });
    onNext([&] {
        guide.m_sprTutoSpecial->hide();
        guide.changeTutoF(Side::Centre, 2);
    });

    onNext([&] {
        guide.hideDialog();
        day.reThief();
    });
    // The knife's position is read when the fight has begun, not when the script is written.
    once([&] { return day.m_intThiefFight; }, [&] { guide.pointAt(day.m_sprThiefKnife->position() + Point{50, -100}, Up); });
    once([&] { return day.lineCut(); },
         [&] {
             day.beginStruggle();
             guide.m_sprTutoTouch->hide();
             guide.changeTutoF(Side::Centre, 3);
         });
    // A touch can only try to grab the knife; the step ends on the tick when lineCut is true.
    m_script.back().touched = [&](Point point) {
        if (day.grabKnife(point))
            day.playEffect(sfx::Confirm);
        return false;
    };
    pages(Side::Centre, 4, 4);

    onTouch([&](Point point) { return guide.pressNext(point); },
            [&] {
                day.playEffect(sfx::Confirm);
                guide.hideDialog();
                day.reDad();
                guide.pointAt(day.m_sprDad->boundingBox().centre() + Point{100, 100}, Down);
            });
    onTouch([&](Point point) { return day.runnerAt(point); },
            [&] {
                day.playEffect(sfx::Confirm);
                day.removeRunner();
                guide.m_sprTutoTouch->hide();
                guide.changeTutoF(Side::Centre, 5);
            });
    pages(Side::Centre, 6, 6);

    // The mini-game is only shown: its clock and its touches wait for a real crackdown.
    onNext([&] {
        guide.hideDialog();
        day.crackOpen();
    });
    once([&] { return day.crackdownPlaying(); }, [&] { guide.changeTutoF(Side::Centre, 7); });
    pages(Side::Centre, 8, 9);
    onNext([&] {
        day.removeBoard();
        guide.m_sprTutoSpecial->show();
        guide.changeTutoF(Side::Centre, 11);
    });
    // Adds four steps, for pages 12 to 15. The arrow on page 15 then meets the closing step, which
    // initTuto adds after this lesson.
    pages(Side::Centre, 12, 15);
}

} // namespace business
