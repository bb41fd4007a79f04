/*
 * Joins the features of the stall into one scene by inheritance, so that they are made and
 * destroyed together. A feature such as the tutorial reaches the others through scene(), and
 * shares state with them through their public members and m_intView. Touches and the entry into
 * the scene arrive here and are handed to the features. The template bodies stand below the class
 * because they use its members, for which the type has to be complete.
 */
#pragma once

#include "business/cards/buffs.h"
#include "business/cards/card_effects.h"
#include "business/cards/card_sounds.h"
#include "business/cards/cut_ins.h"
#include "business/cards/item_skills.h"
#include "business/customers/key_pad.h"
#include "business/customers/serving.h"
#include "business/customers/traffic.h"
#include "business/day/day_clock.h"
#include "business/day/loading.h"
#include "business/day/pause.h"
#include "business/day/touches.h"
#include "business/events/crackdown.h"
#include "business/events/crackdown_game.h"
#include "business/events/runner.h"
#include "business/events/special_events.h"
#include "business/events/thief.h"
#include "business/hud/chaos_stars.h"
#include "business/hud/hud_menus.h"
#include "business/hud/speech_bubble.h"
#include "business/hud/takings.h"
#include "business/kitchen/cooking.h"
#include "business/kitchen/stock.h"
#include "business/kitchen/tray.h"
#include "business/mother/condition.h"
#include "business/mother/mother.h"
#include "business/mother/reactions.h"
#include "business/mother/skills.h"
#include "business/popups/briefing.h"
#include "business/popups/day_popups.h"
#include "business/results/day_close.h"
#include "business/results/promotion.h"
#include "business/results/results.h"
#include "business/tutorial/tutorial.h"
#include "ui/game_scene.h"

namespace business {

// One day at the stall, from the ready overlay to the return to the hub. All that it does is in its features.
class ViewBusinessGame : public GameScene,
                         // day/
                         public Loading,
                         public DayClock,
                         public Pause,
                         public Touches,
                         // hud/
                         public HudMenus,
                         public Takings,
                         public SpeechBubble,
                         public ChaosStars,
                         // kitchen/
                         public Stock,
                         public Cooking,
                         public Tray,
                         // mother/
                         public Mother,
                         public Reactions,
                         public Condition,
                         public Skills,
                         // customers/
                         public Traffic,
                         public Serving,
                         public KeyPad,
                         // cards/
                         public Buffs,
                         public CutIns,
                         public CardEffects,
                         public CardSounds,
                         public ItemSkills,
                         // events/
                         public SpecialEvents,
                         public Thief,
                         public Runner,
                         public Crackdown,
                         public CrackdownGame,
                         // results/
                         public Results,
                         public DayClose,
                         public Promotion,
                         // popups/
                         public Briefing,
                         public DayPopups,
                         // tutorial/
                         public Tutorial {
public:
    using GameScene::playEffect;

    // Starts as VIEW_LOADING and is set to VIEW_TUTO by initTuto. From then on running() is false
    // and atWork() is true, so code that asks running() does not take the lesson for an ordinary
    // day.
    View m_intView = VIEW_LOADING;

    // The player is at the stall: in an ordinary day, or in either that or the tutorial.
    bool running() const { return m_loaded && m_intView == VIEW_START; }
    // m_loaded is tested for the ordinary day only; VIEW_TUTO is enough by itself.
    bool atWork() const { return running() || m_intView == VIEW_TUTO; }
    // endTuto asks this first and then sets the value to 1, so the skip button and the last step
    // cannot both end the tutorial.
    bool tutorialPending() const { return m_DataCommon->m_intTuto == 0; }

    void playEffectAfter(double seconds, int number);

    bool onTouchBegan(Point point) override;
    void onTouchMoved(Point point) override { touchMoved(point); }
    void onTouchEnded(Point point) override { touchEnded(point); }
    void onKeyReleased(Key key) override;

private:
    void onEnter() override { beginLoading(); }
    void onQuitConfirmed() override;
};

// Returns the shared object itself, not a copy, so a change made through it is seen by whoever
// asks next. m_infoMom has to be set by then, for it is dereferenced without a test.
template <typename Self>
InfoMom& Feature<Self>::mom() const {
    return *this->scene().m_infoMom;
}

// Tutorial brings this function into the scene from Feature, where GameScene has a playEffect too.
// The using-declaration in the class settles on GameScene's, which also keeps this call from
// leading back to itself.
template <typename Self>
void Feature<Self>::playEffect(int number) const {
    this->scene().playEffect(number);
}

} // namespace business
