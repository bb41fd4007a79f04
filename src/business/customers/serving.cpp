/*
 * Judges a tray handed to a waiting customer and keeps the day's sales figures. A touch goes from
 * serveAt to serve, which compares the tray with the order and ends in a sale, a rescue by a buff
 * or ring, or a failure. Customers are passed as an index into m_vecRoom, which holds only until
 * that list next changes. The combo grows in sellSucc and is closed by sellFailAll, which also
 * lengthens the fail streak.
 */
#include "business/customers/serving.h"

#include "business/view_business_game.h"

namespace business {
namespace {
constexpr DigitStrip ComboDigits{"res/New/comboNum.png", {54, 66}};
constexpr int ColumnistPop = 2;
} // namespace

void Serving::buildCombo() {
    m_sprCombo = scene().addSprite({.frame = "combo.png", .z = 14, .opacity = 0});
    m_lbCombo = scene().addDigits({.strip = ComboDigits, .anchor = BottomRight, .z = 14, .opacity = 0});
}

// Only for an index whose customer is a Diner, since Traffic::diner casts without a check.
Diner& Serving::dinerAt(int index) {
    return scene().diner(scene().m_vecRoom[index]->m_intKind);
}

void Serving::serveAt(Point point) {
    if (!holdsBox(scene().m_intMamaAction))
        return;
    // The state is tested before dinerAt is called: the fish-cake customer stands in the same list
    // but does not take the state R_ORDER.
    for (int index = 0; index < std::ssize(scene().m_vecRoom); ++index)
        if (scene().m_vecRoom[index]->m_intState == R_ORDER && dinerAt(index).serveBox().contains(point))
            return serve(index);
}

void Serving::serve(int index) {
    if (!scene().canAfford(ServeCost))
        return;
    Diner& diner = dinerAt(index);
    // Set before the outcome is known, so that a second touch no longer finds him in R_ORDER.
    diner.setState(R_SERVED);
    // The order of the cases matters: a matching tray uses up no help, and the ring is asked only
    // when the schoolgirl's buff is not running.
    if (scene().m_stuBoxfood.matches(diner.charfood)) {
        playEffect(sfx::Sale);
        sellSucc(index);
    } else if (scene().buffStar(CUSTOMER_SCHOOLGIRL) > 0) {
        scene().saveSale(index);
    } else if (mom().returnItemSet(RING_SAVE) == 1) {
        scene().startItemSkill(RING_SAVE, index);
    } else {
        sellFail(index);
    }
}

void Serving::sellSucc(int index) {
    // Raised first, because the combo picture, the jingle and the GrandCombo test below all read
    // the new value. The third sale in a row is thus the first to count as grand.
    ++m_intCombo;
    ++m_intSuccNum;
    m_intFailStreak = 0;
    showCombo();
    playEffect(randomComboJingle(m_intCombo));

    Diner& diner = dinerAt(index);
    scene().playEffectAfter(1, randomCharSound(Voice::Pleased, diner.m_intKind));
    if (diner.m_intKind == CUSTOMER_COLUMNIST)
        scene().showPop(GAIN, ColumnistPop);
    // A wrong tray that was forgiven counts only for the foods that it did hold.
    for (int food = FOOD_FILEFISH; food < FoodCount; ++food)
        if (scene().m_stuBoxfood.count(food) > 0)
            m_intSellNum[classOf(food)] += diner.charfood.count(food);

    diner.outCharSucc(index);
    if (scene().buffStar(CUSTOMER_STREAMER) > 0)
        scene().playSaleBonus(diner);
    scene().reactToSale(m_intCombo >= GrandCombo);
}

void Serving::showCombo() {
    const auto rise = [](Node& node, Point at) {
        node.setPosition(at);
        node.setOpacity(0);
        node.setScale(1);
        node.restart(sequence(fadeIn(0.1), together(fadeOut(0.8), moveBy(0.8, {0, 40}), scaleBy(0.8, 0.5))));
    };
    const Rect mother = scene().m_sprMama->boundingBox();
    // The number is anchored at its right edge, so further digits grow to the left.
    m_lbCombo->setNumber(m_intCombo);
    // At the fryer her picture reaches under the cook and rest buttons.
    const float x = std::min(mother.right() + 12, scene().m_sprBtnRest.box().x - m_sprCombo->size().width);
    rise(*m_sprCombo, {x, mother.y + 23});
    rise(*m_lbCombo, {x - 2, mother.y + 20});
}

// Leaves the combo as it is; sellFailAll ends it. The foods counted as failed are those he
// ordered, not those on the tray.
void Serving::sellFail(int index) {
    Diner& diner = dinerAt(index);
    playEffect(randomCharSound(Voice::Failed, diner.m_intKind));
    diner.charfood.addTo(m_intFailNum);
    scene().reactToFailure(m_intFailStreak > 1);
    diner.outCharFail();
}

void Serving::sellFailAll() {
    // Both records are taken before the combo is cleared. A combo of 7 against a day's best of 5
    // leaves m_intMaxCombo at 7 and m_intCombo at 0.
    mom().m_intRankBestHit = std::max(mom().m_intRankBestHit, m_intCombo);
    m_intMaxCombo = std::max(m_intMaxCombo, m_intCombo);
    m_intCombo = 0;
    ++m_intFailStreak;
}

} // namespace business
