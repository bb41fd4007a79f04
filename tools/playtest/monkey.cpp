#include "playtest/monkey.h"

#include "engine/director.h"
#include "engine/label.h"
#include "playtest/players.h"
#include "services/lala.h"
#include "ui/message_popup.h"

#include <algorithm>

namespace playtest {
namespace {

constexpr float BackShare = 2, WaitShare = 10, DragShare = 10; // Of a hundred inputs; the rest are taps.

// Whether the point lies on the OK button of the question about quitting or changing the language.
bool endsTheGame(const Screen& screen, Point point) {
    return std::ranges::any_of(screen.labels, [&](const Shown& label) {
        const auto* popup = dynamic_cast<const MessagePopup*>(label.node->parent());
        return popup && popup->okButton()->hit(point) &&
               (label.name == lala::getString("F_SET_LANG_MSG1") || label.name == lala::getString("F_SET_LANG_MSG2"));
    });
}

bool isButton(const Shown& sprite) {
    return sprite.node->opacity() == 0 || dynamic_cast<const Menu*>(sprite.node->parent());
}

// A popup's dim layer hides what is behind it from the player, though it does not block it.
std::vector<const Shown*> inFront(const Screen& screen) {
    std::vector<const Shown*> front;
    for (const Shown& sprite : screen.sprites) {
        if (sprite.box.width >= ScreenSize.width && sprite.box.height >= ScreenSize.height)
            front.clear();
        else
            front.push_back(&sprite);
    }
    return front;
}

} // namespace

Monkey::Monkey(Driver& driver) : m_driver(driver), m_random(driver.options().seed + static_cast<unsigned>(driver.time() * 60)) {}

void Monkey::act() {
    const float roll = between(0, 100);
    if (roll < BackShare)
        pressBack();
    else if (roll < BackShare + WaitShare)
        m_driver.wait(FrameSeconds + between(0, 1) * between(0, 3));
    else
        touch(roll < BackShare + WaitShare + DragShare);
}

bool Monkey::tapSafely(Point point) {
    if (endsTheGame(lookAtScreen(), point))
        return false;
    m_driver.tap(point);
    return true;
}

float Monkey::between(float low, float high) {
    return std::uniform_real_distribution(low, high)(m_random);
}

// The quit popup blocks most scenes, so it is not left up for long.
void Monkey::pressBack() {
    m_driver.pressBack();
    if (between(0, 1) < 0.6F)
        m_driver.pressBack();
}

void Monkey::touch(bool dragging) {
    const Screen screen = lookAtScreen();
    Point from = aim(screen);
    while (endsTheGame(screen, from)) // A button fires only for a touch that began on it.
        from = aim(screen);
    m_driver.drag(from, dragging ? aim(screen) : from, dragging ? between(0, 0.3F) : 0);
}

Point Monkey::aim(const Screen& screen) {
    std::vector<const Shown*> targets;
    if (const float roll = between(0, 100); roll < 35) {
        targets = inFront(screen);
    } else if (roll < 85) {
        for (const auto* list : {&screen.sprites, &screen.transparentSprites})
            for (const Shown& sprite : *list)
                if (roll < 50 || isButton(sprite))
                    targets.push_back(&sprite);
    }

    Rect box{{}, ScreenSize};
    if (!targets.empty()) {
        // Of a few, the one least tried: that is how the monkey gets into the rare corners.
        const auto any = [&] { return targets[m_random() % targets.size()]; };
        const Shown* target = std::ranges::min({any(), any(), any()}, {}, [this](const Shown* t) { return m_tried[t->name]; });
        ++m_tried[target->name];
        box = target->box;
    }
    return {std::clamp(box.x + between(0, 1) * box.width, 0.0F, ScreenSize.width),
            std::clamp(box.y + between(0, 1) * box.height, 0.0F, ScreenSize.height)};
}

void monkey(Driver& driver, int inputs) {
    Monkey monkey(driver);
    for (int i = 0; i < inputs; ++i)
        monkey.act();
}

} // namespace playtest
