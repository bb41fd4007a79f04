#pragma once

#include "business/feature.h"

#include <array>

namespace business {

enum Skill { SKILL_SECOND_WIND, SKILL_SPEEDY, SKILL_MAGIC_CIRCLE };
inline constexpr int SkillCount = 3;

// In mental.
int skillCost(Skill skill);

// The mother's three skills, which spend mental for stamina, for speed and for a full counter.
struct Skills : Feature<Skills> {
    bool m_intSkillT = false; // the speedy skill runs
    std::array<MenuPtr, SkillCount> m_menuSkill;

    void buildSkills();
    // The circle lingers after its skill, until she starts on something.
    void dismissMagicCircle();

private:
    void callbackBtnSkill(Skill skill);
    void startCoolDown(Skill skill);
    void playSecondWind();
    void playSpeedy();
    void playMagicCircle();
    void finishMagicCircle();
    // Plays an effect on a sprite of its own, which waits out the pauses and goes when it is done.
    void playSkillEffect(SpriteSpec sprite, Action action);
    Action thenResume(Action effect);
    Rect motherBox() const;

    std::array<ProgressPtr, SkillCount> m_ptSkillCool;
    SpritePtr m_sprMamaSkill3C;
};

} // namespace business
