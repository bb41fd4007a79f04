// The three skills: their covers while they are locked, and their descriptions.
#include "mother/info/view_mama_info.h"

#include <fmt/format.h>

namespace mother {
namespace {

struct SkillPlace {
    int level; // At which the skill opens.
    int coverX, nameX, nameWidth;
};

// Indexed by skill, and looped over up to SkillCount, so the number of rows must match that
// constant. The order also fixes the text keys: row 0 belongs to F_MI_SKILL1.
constexpr SkillPlace Skills[] = {{15, 901, 906, 110}, {30, 1033, 1038, 110}, {50, 1164, 1165, 120}};

} // namespace

// Builds covers, names and description nodes first, then lets drawSkillLocks and describeSkill
// fill them, since both use the nodes made here. The scene opens with the first skill described
// and no cover marked as touched.
void ViewMamaInfo::initSkills() {
    for (int skill = 0; skill < SkillCount; ++skill) {
        const SkillPlace& place = Skills[skill];
        m_sprMiSkillLock[skill] = m_sprMiBg->addSprite({.frame = "miSkillCloseNor.png", .at = {place.coverX, 148}});
        m_sprMiBg->addLabel({.text = lala::getString(fmt::format("F_MI_SKILL{}", skill + 1)),
                             .koreanFont = Font37T,
                             .size = byLanguage(22.f, 18),
                             .box = {place.nameWidth, byLanguage(28, 40)},
                             .lineSpacing = -4,
                             .at = {place.nameX, byLanguage(112, 106)}});
    }
    m_sprMiSkillText = m_sprMiBg->addSprite({.frame = "miSkillText1.png", .at = {634, 117}, .visible = isKorean()});
    const auto addLine = [this](float size, float height, float y) {
        return addCaption(
            *m_sprMiBg,
            {.size = size, .box = {220, height}, .align = Align::Left, .outline = {2}, .lineSpacing = -3, .at = {651, y}});
    };
    m_lbMiSkillText1 = addLine(22, 81, 197);
    m_lbMiSkillText2 = addLine(21, 67, 129);
    drawSkillLocks();
    describeSkill(0);
}

// A skill opens on reaching its level, not after it: at level 30 the first two covers are gone and
// the third, for 50, remains. levelUp calls this so that a cover disappears at once.
void ViewMamaInfo::drawSkillLocks() {
    for (int skill = 0; skill < SkillCount; ++skill)
        m_sprMiSkillLock[skill]->setVisible(m_infoMom->m_int_level < Skills[skill].level);
}

bool ViewMamaInfo::touchSkills(Point point) {
    for (int skill = 0; skill < SkillCount; ++skill) {
        if (!m_sprMiSkillLock[skill]->hit(point))
            continue;
        playEffect(sfx::Tab);
        // Every cover gets its frame again, which clears the mark of the skill chosen before.
        for (int other = 0; other < SkillCount; ++other)
            m_sprMiSkillLock[other]->setFrame(other == skill ? "miSkillCloseTou.png" : "miSkillCloseNor.png");
        describeSkill(skill);
        return true;
    }
    return false;
}

// Takes the skill counted from 0, while pictures and keys count from 1. Korean returns after the
// picture, so the two text lines stay empty there.
void ViewMamaInfo::describeSkill(int skill) {
    if (isKorean())
        return m_sprMiSkillText->setFrame(fmt::format("miSkillText{}.png", skill + 1));
    m_lbMiSkillText1->setText(lala::getString(fmt::format("F_MI_SKILL{}_1", skill + 1)));
    m_lbMiSkillText2->setText(lala::getString(fmt::format("F_MI_SKILL{}_2", skill + 1)));
}

} // namespace mother
