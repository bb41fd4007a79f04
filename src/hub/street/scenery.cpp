/*
 * Builds the street picture and blends it through the phases of the day. initScenery() hangs the
 * sprites of all phases at once, those of the later ones at opacity 0, and the change functions
 * then fade them in or out. tickTimeOfDay() advances the day and starts the matching change, while
 * restoreTimeOfDay() applies the change for the phase already set. A change touches only the
 * layers that differ from the phase before.
 */
#include "hub/street/scenery.h"

#include "hub/rules/day_cycle.h"
#include "hub/view_menu_ready.h"

#include <fmt/format.h>

namespace hub {
namespace {

constexpr double FadeSeconds = 6;
constexpr int Rounds = 30; // of a cloud or a star: more than a phase can show
constexpr int CloudSpeed = 50;

void fadeAllIn(std::initializer_list<SpritePtr> sprites) {
    for (const SpritePtr& sprite : sprites)
        sprite->restart(fadeIn(FadeSeconds));
}

void fadeAllOut(std::initializer_list<SpritePtr> sprites) {
    for (const SpritePtr& sprite : sprites)
        sprite->restart(fadeOut(FadeSeconds));
}

// On its first pass the cloud ends at x -500: from 1900 it moves 2400 in 48 s. The integer
// division drops part seconds, so the speed can come out a little above 50.
void drift(Sprite& cloud) {
    const int start = randomInt(1900, 4200);
    const int distance = start + 500;
    const int wholeSeconds = distance / CloudSpeed;
    cloud.setPosition({start, ScreenSize.height});
    cloud.restart(
        repeat(sequence(fadeIn(3), moveBy(wholeSeconds, {-distance, 0}), place({distance, ScreenSize.height})), Rounds));
}

// Each star draws its own times, a round lasting from 4 to 15 s, so that the stars do not blink in
// step.
void twinkle(Sprite& star) {
    const int rise = randomInt(2, 5), hold = randomInt(1, 5), fall = randomInt(1, 5);
    star.restart(repeat(sequence(fadeIn(rise), delay(hold), fadeOut(fall)), Rounds));
}

} // namespace

// Three frames of a second each, twenty times over, make a minute of smoke.
Action risingSmoke() {
    return animate(numbered("mcBgSmoke{}.png", {2, 3, 1}), 1.0, 20);
}

void Scenery::addStreet() {
    Node& hub = scene();
    hub.addSprite({.frame = "mcBg.png", .at = ScreenTopLeft, .anchor = TopLeft, .z = layer::Street});
    hub.addSprite({.frame = "mcBgTreeL.png", .at = ScreenTopLeft, .anchor = TopLeft, .z = layer::Trees});
    hub.addSprite({.frame = "mcBgTreeR.png", .at = {1655, ScreenSize.height}, .anchor = TopLeft, .z = layer::Trees});
    hub.addSprite({.frame = "mcBgRoad.png", .at = {0, 340}, .anchor = TopLeft, .z = layer::Road});
}

void Scenery::initScenery() {
    const auto hang = [this](const std::string& frame, int z, int opacity, Point at = ScreenTopLeft) {
        return scene().addSprite({.frame = frame, .at = at, .anchor = TopLeft, .z = z, .opacity = opacity});
    };
    m_sprSkyMorning = hang("mcBgSky1.png", layer::Sky, Opaque);
    m_sprSkyEvening = hang("mcBgSky2.png", layer::Sky, 0);
    m_sprSkyNight = hang("mcBgSky3.png", layer::Sky, 0);
    addStreet();
    hang("mCartB1.png", layer::CartBack, Opaque, CartAt);
    hang("mCartB4.png", layer::CartFront, Opaque, CartAt);
    m_sprDarkAfternoon = hang("mcBgDark3.png", layer::Tint, 0);
    m_sprDarkNight = hang("mcBgDark2.png", layer::Tint, 0);
    m_sprWindowLights = hang("mcBgLights.png", layer::Tint, 0);
    m_sprMoon = hang("mcBgMoon.png", layer::Stars, 0);
    m_sprSmoke = hang("mcBgSmoke1.png", layer::Smoke, 0, SmokeAt);

    // Five pictures make eight stars and eight clouds, so looks 2, 3 and 4 appear twice.
    constexpr std::array Looks{1, 2, 3, 4, 5, 2, 3, 4};
    for (std::size_t i = 0; i < Looks.size(); ++i) {
        m_sprStar[i] = hang(fmt::format("mcBgStar{}.png", Looks[i]), layer::Stars, 0, StarsAt);
        m_sprCloud[i] = hang(fmt::format("mcBgCloud{}.png", Looks[i]), layer::Clouds, Opaque, {}); // below the screen
    }
}

void Scenery::restoreTimeOfDay() {
    if (const int phase = scene().m_infoMom->m_intDay; phase == Morning)
        changeMorning();
    else if (phase == Afternoon)
        changeAfternoon();
    else if (phase == Evening)
        changeEvening();
}

void Scenery::tickTimeOfDay() {
    const DayEvent event = advanceDay(*scene().m_infoMom);
    if (event.newPhase) {
        // Night has no branch in restoreTimeOfDay(), so its change is called directly here.
        if (scene().m_infoMom->m_intDay == Night)
            changeNight();
        else
            restoreTimeOfDay();
        scene().playMusic(event.music);
    }
    if (event.effect != 0)
        scene().playEffect(event.effect);
}

void Scenery::changeMorning() {
    fadeAllOut({m_sprDarkNight, m_sprSkyNight, m_sprMoon, m_sprSmoke, m_sprWindowLights});
    fadeAllIn({m_sprSkyMorning});
    // The twinkling is planned to outlast the night, so each star has to be given its fade here.
    for (const SpritePtr& star : m_sprStar)
        fadeAllOut({star});
    for (const SpritePtr& cloud : m_sprCloud)
        drift(*cloud);
    scene().switchStreetLamp(false);
}

void Scenery::changeAfternoon() {
    // The morning sky stays up. The afternoon is only a tint over it, which remains until
    // changeNight() fades it out.
    fadeAllIn({m_sprDarkAfternoon});
    scene().switchStreetLamp(true);
}

void Scenery::changeEvening() {
    fadeAllOut({m_sprSkyMorning});
    // The window lights stay on through the night; changeMorning() puts them out.
    fadeAllIn({m_sprSkyEvening, m_sprWindowLights});
}

void Scenery::changeNight() {
    fadeAllOut({m_sprSkyEvening, m_sprDarkAfternoon});
    fadeAllIn({m_sprSkyNight, m_sprDarkNight, m_sprMoon});
    for (const SpritePtr& cloud : m_sprCloud)
        fadeAllOut({cloud});
    // Frames and fade run side by side, so the smoke already moves while it appears.
    m_sprSmoke->restart(together(risingSmoke(), fadeIn(FadeSeconds)));
    scene().run(after(2.3, [this] { scene().playEffect(sfx::Work2); }));
    for (const SpritePtr& star : m_sprStar)
        twinkle(*star);
}

} // namespace hub
