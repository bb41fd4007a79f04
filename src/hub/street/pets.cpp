/*
 * Drives the cat and the two dogs by actions that end in a call which draws the next behaviour, so
 * an animal keeps itself going once started. initPets() builds the sprites and actions;
 * checkPets() then decides which animals show and starts those. The cat remembers its last
 * behaviour to avoid repeating it, while a dog's walk depends on where it stands.
 */
#include "hub/street/pets.h"

#include "hub/view_menu_ready.h"

namespace hub {
namespace {
constexpr Point CatHome{1524, 661}, CatAway{900, 661};
constexpr float CatGroomingY = 673;
constexpr Point DogHome{1460, 40}, DogAway{829, 40};
constexpr int StrayMission = 6;
} // namespace

void Pets::initPets() {
    m_sprMainCat = scene().addSprite({.frame = "msCat1_1.png", .at = CatHome, .anchor = Centre, .z = layer::Decorations});
    // Three frames of 0.2 s, nine times over, take 5.4 s, as long as the move beside them.
    const Action walk = animate(numbered("msCatM1_{}.png", 1, 3), 0.2, 9);
    const Action decide = call([this] { randCatM(); });
    // The order must follow CatBehaviour from CatWalkAway on, because startCat() uses the value
    // less one as the index.
    m_actCat = {sequence(together(walk, moveTo(5.4, CatAway)), decide), sequence(together(walk, moveTo(5.4, CatHome)), decide),
                sequence(animate(numbered("msCatM2_{}.png", 1, 8), 0.4), decide),
                sequence(animate(numbered("msCat1_{}.png", 1, 43), 0.2), decide)};
    initDog(m_brownDog, ".png");
    initDog(m_whiteDog, "_w.png");
}

void Pets::checkPets() {
    const InfoMom& mom = *scene().m_infoMom;
    m_sprMainCat->setVisible(mom.checkMain(IM_KIFAT1) > 0);
    if (m_sprMainCat->visible()) {
        m_sprMainCat->setPosition(CatHome);
        startCat(CatWalkAway);
    }
    m_whiteDog.sprite->setVisible(mom.checkMain(IM_KIDOG_W) > 0);
    m_brownDog.sprite->setVisible(mom.m_intMMission[StrayMission] == MM_SUCC);
    for (Dog* dog : {&m_whiteDog, &m_brownDog})
        if (dog->sprite->visible())
            changeDog(*dog, false);
}

void Pets::randCatM() {
    int draw = m_intCatState;
    while (draw == m_intCatState)
        draw = randomInt(CatWalkAway, CatGroom);
    // Either walk becomes the one that fits the cat's place. After playing at CatAway, a drawn
    // CatWalkAway turns into CatWalkBack.
    if (draw <= CatWalkBack)
        draw = m_sprMainCat->position().x == CatHome.x ? CatWalkAway : CatWalkBack;
    startCat(static_cast<CatBehaviour>(draw));
}

void Pets::startCat(CatBehaviour behaviour) {
    m_intCatState = behaviour;
    // Only grooming uses y 673; the other behaviours put the cat back at 661.
    m_sprMainCat->setPosition({m_sprMainCat->position().x, behaviour == CatGroom ? CatGroomingY : CatHome.y});
    if (behaviour <= CatWalkBack)
        m_sprMainCat->setFlipped(behaviour == CatWalkBack);
    m_sprMainCat->restart(m_actCat[behaviour - CatWalkAway]);
}

void Pets::initDog(Dog& dog, const char* suffix) {
    dog.suffix = suffix;
    dog.sprite = scene().addSprite({.frame = "mainDog1" + dog.suffix, .at = DogHome, .z = layer::Decorations});
    dog.dust = dog.sprite->addSprite({.frame = "mainDogDust1" + dog.suffix, .at = {-20, 3}, .opacity = 0});

    const auto frames = [&dog](const char* stem, int count) { return numbered(stem + ("{}" + dog.suffix), 1, count); };
    // These calls hold the dog by reference, so the Dog must stay where it is for as long as its
    // actions can run.
    const Action decide = call([this, &dog] { changeDog(dog, false); });
    const Action arrive = call([this, &dog] { changeDog(dog, true); });
    dog.sit = sequence(delay(2), decide);
    dog.barkLeft = sequence(animate(frames("mainDogOL", 3), 0.2, 10), decide);
    dog.barkRight = sequence(animate(frames("mainDogOR", 3), 0.2, 10), decide);
    dog.look = sequence(animate({"mainDogNorL1" + dog.suffix, "mainDogNorR1" + dog.suffix}, 0.4, 4), decide);
    dog.walkLeft = sequence(together(animate(frames("mainDogMoveL", 5), 0.1, 6), moveTo(3, DogAway)), arrive);
    dog.walkRight = sequence(together(animate(frames("mainDogMoveR", 5), 0.1, 6), moveTo(3, DogHome)), arrive);
    dog.puff = sequence(fadeIn(0.1), animate(frames("mainDogDust", 5), 0.1), fadeOut(0.1));
}

// Draws 4 and 5 send the dog walking, and 6 to 10 let it sit. The dust rises only when a walk has
// just ended and the dog does not set off again at once.
void Pets::changeDog(Dog& dog, bool justArrived) {
    const int draw = randomInt(1, 10);
    if (draw == 4 || draw == 5)
        return dog.sprite->restart(dog.sprite->position().x < DogHome.x ? dog.walkRight : dog.walkLeft);

    // Sitting is a mere delay, so without this the dog would keep the last frame of its walk or
    // bark.
    dog.sprite->setFrame("mainDog1" + dog.suffix);
    dog.sprite->restart(draw == 1 ? dog.barkLeft : draw == 2 ? dog.barkRight : draw == 3 ? dog.look : dog.sit);
    if (justArrived) {
        dog.dust->setFrame("mainDogDust1" + dog.suffix);
        dog.dust->restart(dog.puff);
    }
}

} // namespace hub
