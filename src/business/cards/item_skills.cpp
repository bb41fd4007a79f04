/*
 * Plays a ring's cut-in while business is halted, then brings about what the ring does.
 * startItemSkill pauses work and slides the pictures in, and the end of the second slide hands the
 * same ring, index and money to endItemSkill. That method books the money, finishes the sale or
 * shows the catch, and for all but RING_GIFT plays a short animation through playResult. The
 * results share one sprite, so initItemSkill has to run first.
 */
#include "business/held_frames.h"
#include "business/view_business_game.h"

#include <fmt/format.h>

namespace business {

void ItemSkills::initItemSkill() {
    if (mom().m_intItemInstallSet != decltype(mom().m_intItemInstallSet){}) {
        // An item is used at any moment, and its cut-in opens with all its pictures.
        for (const std::string& cutIn : numbered("res/New/gStart/busItemSkill{}.plist", 1, 4)) {
            scene().loadSheets({cutIn});
            sheets().keep(cutIn);
        }
    }
    m_sprItemResult = scene().addSprite({.z = 20, .opacity = 0});
}

void ItemSkills::startItemSkill(int ring, int index, int money) {
    scene().m_intView = VIEW_CUTIN;
    scene().pauseBussiness(PAUSE_ITEM + ring);
    scene().startBuffSound(ring, SOUND_RING);

    const bool cool = ring == RING_RUNNER || ring == RING_GIFT || ring == RING_SAVE;
    Sprite* const cutIn = scene().addSprite({.frame = cool ? "busItemSkillBg2.png" : "busItemSkillBg1.png", .z = 27}).get();
    cutIn
        ->addSprite(
            {.frame = fmt::format("busItemSkImg{}.png", ring), .at = {960, 567}, .anchor = Centre, .opacity = 0, .scale = 0.1})
        ->run(together(fadeIn(0.5), scaleTo(0.5, 1)));

    // A slide takes 0.4 + 0.1 + 0.5 + 0.7 = 1.7 seconds, the text standing still for the last 0.7.
    // Only the second slide gets a callback, so the cut-in ends once.
    const auto slideIn = [cutIn](const std::string& frame, Point from, std::function<void()> then) {
        cutIn->addSprite({.frame = frame, .at = from, .anchor = Centre, .opacity = 0})
            ->run(sequence(delay(0.4), fadeIn(0.1), moveTo(0.5, {955, from.y}), after(0.7, std::move(then))));
    };
    slideIn(fmt::format("busItemText{}.png", ring), {1720, 252}, {});
    slideIn("busItemText8.png", {-200, 889}, [=, this] {
        cutIn->removeFromParent();
        // Work resumes before the result plays, so the result itself does not hold up the
        // business.
        scene().backToWork();
        endItemSkill(ring, index, money);
    });
}

void ItemSkills::endItemSkill(int ring, int index, int money) {
    const auto frames = [ring](int count) { return numbered(fmt::format("busItemResult{}_{{}}.png", ring), 1, count); };
    // A lambda, so that m_vecRoom[index] is read just for RING_SAVE and RING_BONUS; for the other
    // rings the index names no customer.
    const auto customerBox = [&] { return scene().m_vecRoom[index]->m_sprChar->boundingBox(); };

    switch (ring) {
    case RING_TIP:
        scene().showMoney2(GAIN, money);
        playResult({"busCardEff1_8.png", "busCardEff1_9.png"}, {1610, 569}, 0.5);
        break;
    case RING_GIFT: scene().showMamaHpMp(); break;
    case RING_SAVE:
        playResult(frames(6), {customerBox().x - 50, customerBox().top() - 110});
        scene().sellSucc(index);
        break;
    case RING_BONUS:
        playResult(frames(2), {customerBox().x - 25, customerBox().top() - 140});
        scene().showMoney2(GAIN, money);
        break;
    default: {
        const SpecialEvent event = ring == RING_THIEF ? EVENT_THIEF : ring == RING_RUNNER ? EVENT_RUNNER : EVENT_CRACKDOWN;
        const Rect mother = scene().m_sprMama->boundingBox();
        scene().showCatch(event);
        playResult(frames(3), {mother.x - 90, mother.centre().y}, 0, [this, event] { scene().hideCatch(event); });
    }
    }
}

// `frames` must not be empty, as its first picture is set at once. A new result replaces the one
// still running on the shared sprite.
void ItemSkills::playResult(const FrameNames& frames, Point at, double wait, std::function<void()> then) {
    const Action result = sequence(delay(wait), flash(sequence(animate(frames, 0.1), delay(0.6))));
    m_sprItemResult->setFrame(frames.front());
    m_sprItemResult->setPosition(at);
    m_sprItemResult->restart(result);
    // On the scene, so that another ring's result cannot cut it off.
    scene().run(after(result.seconds(), std::move(then)));
}

} // namespace business
