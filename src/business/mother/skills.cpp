/*
 * Runs the three skill buttons, from the press through the cost and the cool-down to the effects
 * on screen. callbackBtnSkill pauses the business, and one effect of each skill is wrapped in
 * thenResume, so that its end lifts the pause again. The effects play on throwaway sprites made by
 * playSkillEffect; the circle's sprite is the exception, being kept and reused. m_intSkillT stays
 * set while the speedy skill runs and is read by the mother's pace.
 */
#include "business/mother/skills.h"

#include "business/held_frames.h"
#include "business/one_shot.h"
#include "business/view_business_game.h"

#include <fmt/format.h>

namespace business {
namespace {

struct SkillPlan {
    Point buttonAt;
    int mentalCost;
    double coolDownSeconds;
    int sound;
};

// Indexed by Skill, so the rows must keep the order of the enum. The same index also picks the
// button's frames and its entry in m_intSkillOpen.
constexpr SkillPlan Plans[SkillCount] = {
    {{0, 303}, 40, 60, sfx::Skill1}, {{170, 301}, 75, 90, sfx::Skill2}, {{338, 300}, 100, 150, sfx::Skill3}};

constexpr int SecondWindStamina = 50;
constexpr double SpeedySeconds = 25; // and the blinking that warns of its end
constexpr int EffectZ = 26;

} // namespace

// Reads the same table that callbackBtnSkill charges from, so the price told and the price paid
// agree.
int skillCost(Skill skill) {
    return Plans[skill].mentalCost;
}

void Skills::buildSkills() {
    Node& root = scene();
    for (int i = 0; i < SkillCount; ++i) {
        const auto frame = [i](int look) { return fmt::format("ui_skill{}_{}.png", i, look); };
        const Point at = Plans[i].buttonAt;
        // This look stays underneath for good: it is all that shows of a skill that is not open,
        // and it is what the cool-down fills over.
        root.addSprite({.frame = frame(0), .at = at, .anchor = TopLeft, .z = 6});
        m_menuSkill[i] = root.addMenu({.normal = frame(2),
                                       .pressed = frame(1),
                                       .at = at,
                                       .anchor = TopLeft,
                                       .z = 6,
                                       .visible = mom().m_intSkillOpen[i] == 1,
                                       .enabled = false,
                                       .onPress = [this, i] { callbackBtnSkill(static_cast<Skill>(i)); }});
        m_ptSkillCool[i] = root.addProgress(
            {.frame = frame(2), .fill = Fill::CounterClockwise, .at = at, .anchor = TopLeft, .z = 6, .visible = false});
    }
    m_sprMamaSkill3C = root.addSprite({.frame = "mamaSkill2C.png", .at = {1186, 932}, .anchor = TopLeft, .z = 25, .opacity = 0});
    scene().pauseWithMother({m_sprMamaSkill3C});
}

// During a pause the magic circle is refused silently, while the other two skills still report a
// lack of mental before they are refused. Nothing is charged until all the checks have passed.
void Skills::callbackBtnSkill(Skill skill) {
    const SkillPlan& plan = Plans[skill];
    const bool paused = scene().m_intPauseKind != PAUSE_NONE;
    if (!scene().running() || (paused && skill == SKILL_MAGIC_CIRCLE))
        return;
    if (mom().mentalCheck(plan.mentalCost) == 0)
        return scene().showDesa(Desa::NoMental);
    if (paused)
        return;

    // The pause is held until the effect wrapped in thenResume ends, so a new skill needs exactly
    // one such effect or the business would not go on.
    scene().pauseBussiness(PAUSE_MAMASKILL3);
    scene().mentalBarMinus(plan.mentalCost);
    startCoolDown(skill);
    switch (skill) {
    case SKILL_SECOND_WIND: playSecondWind(); break;
    case SKILL_SPEEDY: playSpeedy(); break;
    case SKILL_MAGIC_CIRCLE: playMagicCircle(); break;
    }
    playEffect(plan.sound);
}

void Skills::startCoolDown(Skill skill) {
    m_menuSkill[skill]->hide();
    m_ptSkillCool[skill]->show();
    // The dial uses the button's own normal frame and fills from 0 to 100, so a full dial looks
    // like the button that replaces it. For the first skill that takes 60 s.
    m_ptSkillCool[skill]->restart(sequence(progressFromTo(Plans[skill].coolDownSeconds, 0, 100), call([this, skill] {
                                               m_menuSkill[skill]->show();
                                               m_ptSkillCool[skill]->hide();
                                           })));
}

void Skills::playSkillEffect(SpriteSpec sprite, Action action) {
    // Sprites start invisible whatever the spec says, so the action passed in has to bring them up
    // itself, with flash or fadeIn.
    sprite.opacity = 0;
    scene().pauseWithMother({runOnce(scene().addSprite(sprite), std::move(action))});
}

// The day may have closed while the skill played.
Action Skills::thenResume(Action effect) {
    return sequence(std::move(effect), call([this] {
                        if (scene().running())
                            scene().resumeBussiness();
                    }));
}

// Her picture is lopsided while she holds a box.
Rect Skills::motherBox() const {
    const int action = scene().m_intMamaAction;
    Rect box = scene().m_sprMama->boundingBox();
    if (holdsBox(action))
        box.x += foodOf(action) == 0 ? -30 : 40;
    return box;
}

// The stamina is added at once and the pictures only follow it. The last of them runs 0.8 + 0.1 +
// 0.4 + 0.2 = 1.5 s on its own, without a part in ending the pause.
void Skills::playSecondWind() {
    scene().staminaBarAdd(SecondWindStamina);
    const Rect mother = motherBox();
    playSkillEffect({.frame = "mamaSkill0.png", .at = {487, 443}, .anchor = TopLeft, .z = EffectZ}, flash(delay(0.4)));
    playSkillEffect({.frame = "mamaSkill0Ex0.png", .at = mother.centre(), .anchor = Centre, .z = EffectZ},
                    thenResume(flash(animate(numbered("mamaSkill0Ex{}.png", 0, 2), 0.2))));
    playSkillEffect({.frame = "mamaSkill0Ex3.png", .at = {mother.centre().x, mother.top() + 20}, .anchor = Centre, .z = EffectZ},
                    sequence(delay(0.8), fadeIn(0.1), moveBy(0.4, {0, 20}), fadeOut(0.2)));
}

void Skills::playSpeedy() {
    m_intSkillT = true;
    const Rect mother = motherBox();
    const float x = mother.centre().x;
    const FrameNames aura = held("mamaSkill1Buff{}.png", {{0}, {1}, {2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 4}});
    playSkillEffect({.frame = aura.front(), .at = mother.centre(), .anchor = Centre, .z = EffectZ},
                    thenResume(flash(animate(aura, 0.1))));
    playSkillEffect({.frame = "mamaSkill1.png", .at = {727, 936}, .anchor = TopLeft, .z = EffectZ},
                    flash(moveBy(0.4, {-1000, 0})));
    playSkillEffect({.frame = "mamaSkill1Add0.png", .at = {x, mother.y - 70}, .anchor = BottomCentre, .z = EffectZ},
                    sequence(delay(0.4), flash(animate(numbered("mamaSkill1Add{}.png", 0, 6), 0.1))));

    FrameNames badge = held("mamaSkill1Icon{}.png", {{0, 2}, {1, 3}, {2}});
    // Inserting before the last element gives 0, 0, 1, 1, 1, four blanks and then 2, which is ten
    // beats or 1 s. The badge so ends on picture 2 and keeps it while it moves to the corner.
    badge.insert(badge.end() - 1, 4, "momWishBdF0_0.png"); // a blank
    playSkillEffect({.frame = badge.front(), .at = {x, mother.top() + 5}, .anchor = BottomCentre, .z = 20},
                    sequence(delay(1.2), fadeIn(0.1), animate(badge, 0.1), together(moveTo(0.2, {1519, 873}), scaleBy(0.2, 0.5)),
                             delay(SpeedySeconds), blink(1.5, 3), fadeOut(0.1), call([this] { m_intSkillT = false; })));
}

void Skills::playMagicCircle() {
    // stopAction must come before the circle is shown, as it also dismisses the circle. mamaAction
    // then stands her up, and ACTION_SKILL3 is written last and directly, because mamaAction would
    // otherwise overwrite it.
    scene().stopAction();
    scene().mamaAction(ACTION_NOR);
    scene().m_intMamaAction = ACTION_SKILL3;

    m_sprMamaSkill3C->restart(flash(delay(4)));
    // finishMagicCircle sits inside the wrapped effect, so the counter is filled before the
    // business resumes. It runs even if the day has closed, as only the resuming is guarded.
    playSkillEffect({.frame = "mamaSkill2Cloud0.png", .at = {507, 882}, .anchor = TopLeft, .z = EffectZ},
                    thenResume(sequence(flash(sequence(delay(0.8), animate(numbered("mamaSkill2Cloud{}.png", 0, 11), 0.18))),
                                        call([this] { finishMagicCircle(); }))));
    playSkillEffect({.frame = "mamaSkill2St0.png", .at = {229, 214}, .z = EffectZ},
                    sequence(delay(0.6), flash(animate(numbered("mamaSkill2St{}.png", 0, 6), 0.1))));
    playSkillEffect({.frame = "mamaSkill2.png", .at = {0, 1001}, .anchor = TopLeft, .z = EffectZ}, flash(delay(0.4)));

    constexpr std::pair<Point, Point> Glitters[StationCount] = {
        {{950, 520}, BottomRight}, {{1008, 621}, TopRight}, {{867, 593}, TopLeft}, {{1103, 440}, TopLeft}};
    for (int station = 0; station < StationCount; ++station) {
        // The doubled braces survive the first formatting as a placeholder for numbered: station 2
        // gives "mamaSkill2Ex2_{}.png".
        const FrameNames frames = numbered(fmt::format("mamaSkill2Ex{}_{{}}.png", station), 0, 3);
        const auto [at, anchor] = Glitters[station];
        playSkillEffect({.frame = frames.front(), .at = at, .anchor = anchor, .z = 8 + station},
                        sequence(delay(2.9), flash(animate(frames, 0.2))));
    }
}

void Skills::finishMagicCircle() {
    for (int food = 0; food < FoodCount; ++food)
        scene().changeFood(food, FullStock);
    scene().mamaAction(ACTION_NOR);
}

void Skills::dismissMagicCircle() {
    m_sprMamaSkill3C->setOpacity(0);
}

} // namespace business
