/*
 * Plays the entry to the hub: the mother walks in, uncovers and unpacks the cart, lights the stove
 * and cooks while day breaks. initDrawReady builds the night street and starts one long sequence
 * on the mother's sprite. Its steps move her and, through calls, change the other sprites, so the
 * order of the steps is the story. The last step clears the scene and opens the menu.
 */
#include "hub/street/entry_scene.h"

#include "hub/view_menu_ready.h"

#include <fmt/format.h>

namespace hub {
namespace {

constexpr double Beat = 0.2;
// Four frames of 0.2 seconds shown twice take 1.6 seconds, so the steps end with the movement;
// change both together.
constexpr double WalkSeconds = 1.6;

SpritePtr hang(Node& parent, const std::string& frame, Point at, int z, int opacity = Opaque) {
    return parent.addSprite({.frame = frame, .at = at, .anchor = TopLeft, .z = z, .opacity = opacity});
}

// A negative distance goes left. The time is fixed, so 640 is walked faster than 165.
Action walk(const char* frames, int distance) {
    return together(animate(numbered(frames, {2, 1, 3, 1}), Beat, 2), moveBy(WalkSeconds, {distance, 0}));
}

} // namespace

void EntryScene::initDrawReady() {
    ViewMenuReady& hub = scene();
    addReadySky();
    hub.addStreet();
    m_sprReadyDark = hang(hub, "mcBgDark2.png", ScreenTopLeft, layer::Tint);
    m_sprReadyLights = hang(hub, "mcBgLights.png", ScreenTopLeft, layer::Tint);
    m_sprReadyCart = hang(hub, "mCartR1.png", CartAt, layer::CartBack);
    // Parts 1 and 2 start invisible. Part 1 fades in as the cart is uncovered, part 2 appears
    // after the mother's next walk, and unpacking hides both.
    m_sprReadyCartPart = {hang(hub, "mCartP1.png", CartAt, layer::CartFront),
                          hang(hub, "mCartP2.png", CartAt, layer::CartFront, 0),
                          hang(hub, "mCartP3.png", CartAt, layer::CartLoad, 0)};
    m_sprReadyMama = hang(hub, "mMOut1.png", {1762, 415}, layer::Mother);
    m_sprReadySmoke = hang(hub, "mcBgSmoke1.png", SmokeAt, layer::Smoke, 0);
    hub.addMenu({.normal = "res/New/skipNor.png",
                 .pressed = "res/New/skipTou.png",
                 .at = {ScreenSize.width, 0},
                 .anchor = BottomRight,
                 .z = layer::Smoke,
                 .onPress = [&hub] { hub.callbackUi(MenuTag::SkipEntry); }});

    // The steps reach the other sprites through members, so the sequence starts after all of them
    // are made.
    m_sprReadyMama->run(readyTimeline());
    hub.playMusic(bgm::HubEntry);
    hub.playEffect(sfx::Work1);
}

void EntryScene::addReadySky() {
    Node& hub = scene();
    hang(hub, "mcBgSky3.png", ScreenTopLeft, layer::Sky);
    // Lies unseen on the night sky until breakDawn fades it in.
    m_sprReadySkyMorning = hang(hub, "mcBgSky1.png", ScreenTopLeft, layer::Sky, 0);
    m_sprReadyMoon = hang(hub, "mcBgMoon.png", ScreenTopLeft, layer::Stars);

    // Unequal holds keep the stars out of step: with two fades of a second each, the first repeats
    // after 4.5 seconds and the second after 4.
    constexpr double HoldSeconds[] = {2.5, 2.0, 1.9, 2.1, 3.2};
    for (int i = 0; i < std::ssize(HoldSeconds); ++i) {
        // The first two stars start dark and fade in, the others start lit and fade out; Opaque -
        // first is the opposite end.
        const int first = i < 2 ? 0 : Opaque;
        m_sprReadyStar.push_back(hang(hub, fmt::format("mcBgStar{}.png", i + 1), StarsAt, layer::Stars, first));
        m_sprReadyStar.back()->run(forever(sequence(fadeTo(1, Opaque - first), delay(HoldSeconds[i]), fadeTo(1, first))));
    }
    // These three shine steadily, but they join the list so that fadeStars puts them out too.
    m_sprReadyStar.push_back(hang(hub, "mcBgStar1.png", ScreenTopLeft - Point{0, 30}, layer::Stars));
    m_sprReadyStar.push_back(hang(hub, "mcBgStar4.png", ScreenTopLeft, layer::Stars));
    m_sprReadyStar.push_back(hang(hub, "mcBgStar5.png", ScreenTopLeft, layer::Stars));
}

Action EntryScene::readyTimeline() {
    const auto sound = [this](int effect) { return call([this, effect] { scene().playEffect(effect); }); };
    const auto turn = [this](bool rightwards) { return call([this, rightwards] { m_sprReadyMama->setFlipped(rightwards); }); };
    // Captures by reference because it is called just while the sequence is being built. The calls
    // that run later hold this and plain values.
    const auto step = [&](int distance) { return sequence(turn(distance > 0), walk("mMSide{}.png", distance)); };
    const auto hold = [](const char* frame, double seconds) { return animate({frame}, seconds); };
    const auto cook = [](int stirs) { return animate(numbered("mMFront{}.png", 2, 3), Beat, stirs); };
    const auto unpack = [this] {
        m_sprReadyCartPart[1]->hide();
        m_sprReadyCartPart[2]->hide();
        m_sprReadyCart->setFrame("mCartB1.png");
        m_sprReadyCartPart[0]->setFrame("mCartB2.png");
    };

    // After the walks in from the right, place sets her at x 933. The steps of 330, -165 and -165
    // bring her back there, and the later 330 and -165 leave her at 1098. A changed distance
    // shifts each stop after it until the end.
    return sequence({
        walk("mMOut{}.png", -243),
        sequence(sound(sfx::Ambience3), call([this] { uncoverCart(); }),
                 animate(numbered("mMOut{}.png", {4, 5, 4, 5, 4, 5, 4, 5, 4, 1}), Beat)),
        sequence(sound(sfx::Again), walk("mMOut{}.png", -640)),
        sequence(place({933, 432}), turn(true), call([this] { m_sprReadyCartPart[2]->setOpacity(Opaque); }),
                 hold("mMSide1.png", 0.4)),
        sequence(sound(sfx::Again), hold("mMFront1.png", 0.8)),
        sequence(sound(sfx::Work3), call(unpack), step(330)),
        hold("mMFront1.png", 0.8),
        sequence(sound(sfx::Work3), call([this] { m_sprReadyCartPart[0]->setFrame("mCartB4.png"); }), step(-165)),
        sequence(call([this] { lightStove(); }), hold("mMFront1.png", 0.8)),
        sequence(sound(sfx::Work2), step(-165)),
        sequence(sound(sfx::HubCooking), cook(5)),
        sequence(call([this] { breakDawn(); }), step(330)),
        sequence(sound(sfx::HubCooking), cook(5)),
        sequence(call([this] { fadeStars(); }), step(-165)),
        sequence(sound(sfx::HubCooking), cook(4), hold("mMFront1.png", 0.8), cook(4)),
        call([this] { endReady(); }),
    });
}

void EntryScene::uncoverCart() {
    m_sprReadyCart->run(animate(numbered("mCartR{}.png", {1, 1, 1, 2, 2, 3}), Beat));
    // The wait of 2 seconds matches the mother's ten frames of 0.2 seconds in the same step, so
    // the part appears as she finishes.
    m_sprReadyCartPart[1]->run(sequence(delay(2), fadeIn(0.4)));
}

void EntryScene::lightStove() {
    m_sprReadySmoke->run(together(fadeIn(2), risingSmoke()));
}

// These fades run on their own sprites, so the timeline goes on beside them.
void EntryScene::breakDawn() {
    m_sprReadySkyMorning->run(fadeIn(10));
    for (const SpritePtr& night : {m_sprReadyDark, m_sprReadyLights, m_sprReadyMoon})
        night->run(fadeOut(10));
}

void EntryScene::fadeStars() {
    // The twinkling stars are in an endless fade, so restart replaces it; with run, both would set
    // the opacity.
    for (const SpritePtr& star : m_sprReadyStar)
        star->restart(fadeOut(2));
    m_sprReadySmoke->restart(fadeOut(2));
}

void EntryScene::endReady() {
    // The old nodes go first and then the pointers to them, so that initMenu builds on an empty
    // scene.
    scene().removeAllChildren();
    *this = {};
    scene().initMenu();
}

} // namespace hub
