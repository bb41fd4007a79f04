/*
 * Routes touches by the current view, and during play by a fixed order of precedence. A press in
 * play passes the knife, the runner, the key pad and the potions, then the buttons, the stall and
 * the station, and an earlier taker can end the search. Moves are passed on as steps from the last
 * point, which both touchBegan and touchMoved record.
 */
#include "business/day/touches.h"

#include "business/day/stall_layout.h"
#include "business/view_business_game.h"

namespace business {

void Touches::touchBegan(Point point) {
    m_lastTouch = point;
    switch (scene().m_intView) {
    case VIEW_START: return gameTouchBegan(point);
    case VIEW_CRACK: return scene().pickProduct(point);
    case VIEW_BRIEF1:
    case VIEW_BRIEF2: return scene().touchBrief(point);
    case VIEW_ENV: return scene().touchEnv(point);
    case VIEW_REGULAR: return scene().touchCustomer(point);
    default: return;
    }
}

void Touches::touchMoved(Point point) {
    const Point delta = point - m_lastTouch;
    m_lastTouch = point;
    if (scene().m_intView == VIEW_CRACK)
        scene().dragProduct(delta);
    else
        scene().dragKnife(delta);
}

void Touches::touchEnded(Point point) {
    switch (scene().m_intView) {
    case VIEW_TUTO: return scene().touchTuto(point);
    case VIEW_CRACK: return scene().dropProduct();
    // The default covers the remaining views too, so a knife grabbed in play is let go even if a
    // popup has since changed the view.
    default: return scene().releaseKnife();
    }
}

void Touches::gameTouchBegan(Point point) {
    ViewBusinessGame& day = scene();
    if (!day.running() || day.m_intMenuLock || blocksTouches(day.m_intMamaAction))
        return;
    day.grabKnife(point);
    if (day.tapRunner(point))
        return;
    day.m_DataCommon->resumeSoundAll();

    if (day.touchPad(point) || day.touchPotions(point))
        return;
    // The station is tried only when neither buttons nor stall claimed the touch, but serveAt gets
    // the point in either case.
    if (!touchButtons(point) && !touchStall(point))
        day.touchStation(point);
    day.serveAt(point);
}

bool Touches::touchButtons(Point point) {
    ViewBusinessGame& day = scene();
    if (day.m_sprBtnRest.hit(point)) {
        playEffect(sfx::CookButton);
        day.pressRest();
    } else if (day.m_sprBtnCook.hit(point)) {
        // Returning true claims the touch though nothing is cooked, so it doesn't fall through to
        // the stall or station behind.
        if (isReacting(day.m_intMamaAction))
            return true;
        playEffect(sfx::CookButton);
        day.pressCook();
    } else if (day.m_intCookMode && day.m_sprBtnCookAll.hit(point)) {
        day.pressCookAll();
        playEffect(sfx::CookButton2);
    } else if (day.m_intCookMode && day.m_sprBtnCookSel.hit(point)) {
        day.pressCookSelect();
        playEffect(sfx::CookButton2);
    } else {
        return false;
    }
    return true;
}

bool Touches::touchStall(Point point) {
    ViewBusinessGame& day = scene();
    // Eat-in is tested first and so wins where the two box areas overlap.
    if (inArea(EatInArea, point)) {
        playEffect(sfx::EatInBox);
        day.openBox(BOX_EAT_IN);
    } else if (inArea(TakeOutArea, point)) {
        playEffect(sfx::TakeOutBox);
        day.openBox(BOX_TAKE_OUT);
    } else if (const std::optional<int> food = day.trayFoodAt(point)) {
        if (!holdsBox(day.m_intMamaAction))
            return true;
        constexpr int Sounds[FoodClassCount] = {sfx::AddFood2, sfx::AddFood1, sfx::AddFood3};
        // The sound goes by the stock as it was before putBoxfood is called; with none left the
        // call is still made, silently.
        if (day.m_intFood[*food] > 0)
            playEffect(Sounds[classOf(*food)]);
        day.putBoxfood(*food);
    } else {
        return false;
    }
    return true;
}

} // namespace business
