#include "playtest/players.h"

#include "playtest/screen.h"
#include "services/lala.h"

#include <algorithm>
#include <random>

namespace playtest {
namespace {

class Monkey {
public:
    explicit Monkey(Driver& driver)
        : m_driver(driver), m_random(driver.options().seed + static_cast<unsigned>(driver.time() * 60)) {}

    void act() {
        const float roll = between(0, 100);
        if (roll < 2)
            m_driver.pressBack();
        else if (roll < 14)
            m_driver.wait(between(0, 1) * between(0, 3));
        else
            touch(roll < 24);
    }

private:
    float between(float low, float high) { return std::uniform_real_distribution(low, high)(m_random); }

    // Mostly on something small, since that is where the buttons are.
    Point aim(const Screen& screen) {
        std::vector<Rect> targets{{{}, ScreenSize}};
        if (between(0, 1) < 0.75F)
            for (const auto* list : {&screen.sprites, &screen.transparentSprites})
                for (const Shown& sprite : *list)
                    if (sprite.box.width < ScreenSize.width / 2)
                        targets.push_back(sprite.box);
        const Rect box = targets[m_random() % targets.size()];
        return {std::clamp(between(box.x, box.right()), 0.0F, ScreenSize.width),
                std::clamp(between(box.y, box.top()), 0.0F, ScreenSize.height)};
    }

    // Whether the point lies on an OK button while the game asks about quitting or changing the language.
    static bool wouldEndTheGame(const Screen& screen, Point point) {
        const auto asks = [&](const char* key) { return std::ranges::count(screen.labels, lala::getString(key), &Shown::name) > 0; };
        return (asks("F_SET_LANG_MSG2") || asks("F_SET_LANG_MSG1")) && std::ranges::any_of(screen.sprites, [&](const Shown& sprite) {
                   return sprite.name.find("Ok") != std::string::npos && sprite.box.contains(point);
               });
    }

    void touch(bool dragging) {
        const Screen screen = lookAtScreen();
        const Point from = aim(screen);
        const Point to = dragging ? aim(screen) : from;
        if (!wouldEndTheGame(screen, from) && !wouldEndTheGame(screen, to))
            m_driver.drag(from, to, dragging ? between(0, 0.3F) : 0);
    }

    Driver& m_driver;
    std::mt19937 m_random;
};

} // namespace

void monkey(Driver& driver, int inputs) {
    Monkey monkey(driver);
    for (int i = 0; i < inputs; ++i)
        monkey.act();
}

} // namespace playtest
