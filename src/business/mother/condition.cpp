/*
 * Shows the mother's stamina and mental as two gauges, lets potions refill them and runs her rest.
 * The values and potion counts live in mom(); the four bar methods change a value and then redraw
 * both bars. A Gauge gathers the sprites of one value, so that usePotion serves both kinds.
 * pressRest turns resting on and off, and restTick gives the gain while the mother's action is
 * ACTION_REST. buildCondition must come first.
 */
#include "business/mother/condition.h"

#include "business/held_frames.h"
#include "business/view_business_game.h"

namespace business {
namespace {

constexpr int PotionGain = 50;
constexpr DigitStrip LevelDigits{"res/New/numLevel.png", {50, 80}};
constexpr DigitStrip PotionDigits{"res/New/numInfo1.png", {20, 30}};

struct GaugeLayout {
    const char* name;
    Point frameAt, barAt, iconAt, glitterAt, potionAt, countAt;
    int countZ;
};

constexpr GaugeLayout StaminaLayout{"ui_stamina", {191, 117}, {191, 117}, {168, 153}, {143, 155}, {1604, 292}, {203, 74}, 7};
constexpr GaugeLayout MentalLayout{"ui_mental", {191, 50}, {191, 49}, {168, 87}, {145, 88}, {1757, 292}, {203, 8}, 8};

Condition::Gauge addGauge(Node& root, const GaugeLayout& layout, int potions) {
    const std::string name = layout.name;
    root.addSprite({.frame = name + "_bar0.png", .at = layout.frameAt, .anchor = TopLeft, .z = 6});
    // The bar starts at 100 whatever the mother's real value is; drawBars sets the true one.
    return {
        .name = name,
        .bar = root.addProgress({.frame = name + "_bar1.png", .percent = 100, .at = layout.barAt, .anchor = TopLeft, .z = 6}),
        .icon = root.addSprite({.frame = name + "_bar2.png", .at = layout.iconAt, .anchor = TopLeft, .z = 6}),
        .glitter = root.addSprite({.frame = name + "Ex1.png", .at = layout.glitterAt, .anchor = TopLeft, .z = 5, .opacity = 0}),
        .potion = root.addSprite({.frame = name + "_item_n.png", .at = layout.potionAt, .anchor = TopLeft, .z = 6}),
        .potionCount =
            root.addDigits({.text = std::to_string(potions), .strip = PotionDigits, .at = layout.countAt, .z = layout.countZ}),
    };
}

float wholePercent(std::int64_t value, int maximum) {
    // Multiplying first keeps the fraction: 7 of 30 is 700 / 30 = 23, where dividing first would
    // give 0. The 64-bit value keeps the product from overflowing, and a maximum of 0 counts as 1
    // to avoid dividing by zero. The result is rounded down, so 1 of 150 draws an empty bar.
    const std::int64_t percent = value * 100 / std::max(maximum, 1);
    return static_cast<float>(percent);
}

} // namespace

void Condition::buildCondition() {
    Node& root = scene();
    m_sprBtnRest = {root,
                    "ui_btn_rest",
                    {1678, 451},
                    {.text = lala::getString("F_BUSS_REST"), .size = 29, .box = {135, 118}, .at = {107, 0}}};
    root.addSprite({.frame = "ui_level.png", .at = {14, 64}, .anchor = TopLeft, .z = 6});
    root.addDigits({.text = std::to_string(mom().m_int_level), .strip = LevelDigits, .at = {65, 107}, .anchor = TopLeft, .z = 6});
    m_staminaGauge = addGauge(root, StaminaLayout, mom().m_int_itemStamina);
    m_mentalGauge = addGauge(root, MentalLayout, mom().m_int_itemMental);
}

void Condition::staminaBarAdd(int n) {
    mom().staminaPlus(n);
    drawBars();
}

void Condition::staminaBarMinus(int n) {
    mom().staminaMinus(n);
    drawBars();
}

void Condition::mentalBarAdd(int n) {
    mom().mentalPlus(n);
    drawBars();
}

void Condition::mentalBarMinus(int n) {
    mom().mentalMinus(n);
    drawBars();
}

void Condition::drawBars() {
    m_staminaGauge.bar->setPercent(wholePercent(mom().m_int_stamina, mom().m_int_staminaMax));
    m_mentalGauge.bar->setPercent(wholePercent(mom().m_int_mental, mom().m_int_mentalMax));
}

// True means that the touch landed on a potion, even if none could be used.
bool Condition::touchPotions(Point point) {
    if (m_staminaGauge.potion->hit(point)) {
        // The count is passed by reference, so usePotion lowers the mother's own number.
        if (usePotion(m_staminaGauge, mom().m_int_itemStamina))
            staminaBarAdd(PotionGain);
        return true;
    }
    if (m_mentalGauge.potion->hit(point)) {
        if (usePotion(m_mentalGauge, mom().m_int_itemMental))
            mentalBarAdd(PotionGain);
        return true;
    }
    return false;
}

bool Condition::usePotion(const Gauge& gauge, int& potions) {
    // Potions hidden by showPotions cannot be used, however many are left.
    if (!gauge.potion->visible() || potions < 1)
        return false;
    playEffect(sfx::Potion);
    // All potions of a kind share one place in the storage box.
    if (--potions == 0 && mom().m_intKeepNum > 0)
        --mom().m_intKeepNum;

    const std::string lit = gauge.name + "Ex0.png";
    gauge.potion->restart(pressFrames(gauge.name + "_item_p.png", gauge.name + "_item_n.png"));
    // Three lit frames, then the normal icon, so it does not stay lit.
    gauge.icon->restart(animate({lit, lit, lit, gauge.name + "_bar2.png"}, 0.1));
    // A flash cut short by a second potion could leave the glitter partly visible, so it is
    // cleared before the new one.
    gauge.glitter->setOpacity(0);
    gauge.glitter->restart(flash(animate(numbered(gauge.name + "Ex{}.png", 1, 3), 0.1)));
    gauge.potionCount->setNumber(potions);
    // Swells to three times the size and returns to 1 in 0.24 seconds. Both scales are absolute,
    // so restarting in mid-swell still ends at the normal size.
    gauge.potionCount->restart(sequence(scaleTo(0.07, 3), delay(0.1), scaleTo(0.07, 1)));
    return true;
}

void Condition::showPotions(bool shown) {
    m_staminaGauge.potion->setVisible(shown);
    m_mentalGauge.potion->setVisible(shown);
}

void Condition::pressRest() {
    if (m_intRestMode)
        return leaveRest();
    // A rest cannot begin while she reacts to a sale, though one already on can be ended above.
    if (isReacting(scene().m_intMamaAction))
        return;
    scene().stopAction();
    scene().mamaAction(ACTION_REST);
    m_intRestMode = true;
    // Starting from zero makes the first gain come after five full ticks of this rest, whatever
    // the last one left over.
    m_intRestTick = 0;
    m_sprBtnRest.press();
}

void Condition::leaveRest() {
    // Lets callers such as beginCook call this without asking whether she rests.
    if (!m_intRestMode)
        return;
    // This sets the idle action, so a new action has to be given after leaveRest, or it would be
    // replaced.
    scene().mamaAction(ACTION_NOR);
    m_intRestMode = false;
    m_sprBtnRest.release();
}

void Condition::restTick() {
    // The counter moves only while she really rests, because the first test cuts the second short.
    // Gains come on ticks 5, 10, 15 and so on.
    if (scene().m_intMamaAction != ACTION_REST || ++m_intRestTick % RestStepTicks != 0)
        return;
    // The same gain goes to both values: 1 as a rule, 3 when speedy, and 3 + 1 = 4 when speedy at
    // the highest grade.
    const int gain = restGain(scene().m_intSkillT, scene().m_intAniRating);
    staminaBarAdd(gain);
    mentalBarAdd(gain);
}

} // namespace business
