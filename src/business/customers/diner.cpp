/*
 * Takes a customer from the line into a room and out again, step by step through m_intState. Ticks
 * reach runWaitTime, which acts in R_INIT and R_ORDER; most other steps follow from callbacks at
 * the end of an animation. The order drawn in goInitChar serves the whole visit: its prices go to
 * the card, the sale and the loss. Success, failure and timeout all leave through thenDepart and
 * depart, which closes the order window and ends in R_CHOUT.
 */
#include "business/customers/diner.h"

#include "business/customers/order_speech.h"
#include "business/held_frames.h"
#include "business/one_shot.h"
#include "business/view_business_game.h"

#include <fmt/format.h>

namespace business {
namespace {

struct Room {
    Point body[CUSTOMER_STREAMER + 1]; // bottom-right corner by kind; the later kinds stand as the streamer does
    Point path, arrow, speech;
    Point impatience, emotion, gloom;
    Point coin, price;
};

constexpr Room Rooms[RoomCount] = {
    {.body = {{1145, -4}, {1141, -21}, {1154, -13}, {1142, -17}, {1154, -13}, {1145, -7}, {1154, -11}, {1154, -11}},
     .path = {891, 119},
     .arrow = {1000, 186},
     .speech = {758, 309},
     .impatience = {1005, 388},
     .emotion = {1059, 406},
     .gloom = {971, 393},
     .coin = {913, 177},
     .price = {975, 170}},
    {.body = {{932, 126}, {930, 113}, {939, 119}, {927, 123}, {939, 119}, {930, 125}, {939, 121}, {939, 121}},
     .path = {686, 247},
     .arrow = {796, 314},
     .speech = {514, 470},
     .impatience = {789, 514},
     .emotion = {850, 518},
     .gloom = {760, 518},
     .coin = {694, 307},
     .price = {751, 298}},
    {.body = {{723, 250}, {721, 235}, {728, 241}, {716, 245}, {728, 241}, {719, 247}, {728, 243}, {728, 243}},
     .path = {477, 371},
     .arrow = {587, 438},
     .speech = {386, 660}, // clear of the order windows
     .impatience = {573, 634},
     .emotion = {624, 616},
     .gloom = {548, 616},
     .coin = {490, 460},
     .price = {548, 451}},
};

constexpr int SpeakTick = 2;
constexpr int OrderTick = 3;
constexpr int StreamerRingPercent = 120;

} // namespace

Diner::Diner(ViewBusinessGame& scene, int kind) : Visitor(scene, kind), m_orderWindow(scene), m_card(scene, kind) {}

void Diner::goInitChar() {
    Visitor::goInitChar();
    m_impatient = false;
    // Drawn and priced this early because arrive hands the price to the card before the customer
    // has a room.
    charfood = randomCook(*m_viewGame.m_infoMom, m_intKind);
}

// The tick that enters the room does not also run waitForOrder; the order's ticks begin with the
// next call.
void Diner::runWaitTime() {
    countTick();
    if (m_intState == R_INIT)
        enterRoom();
    else if (m_intState == R_ORDER)
        waitForOrder();
}

// The customer stays in W_BUFF until the card calls back, and only then stands in W_NOW.
void Diner::arrive() {
    setState(W_BUFF);
    m_card.play(charfood.m_moneyP, [this] { setState(W_NOW); });
}

void Diner::callToRoom(int room) {
    m_intRoomNum = room;
    setState(W_OUT1);
    // The fade ends after 1.2 + 1.2 = 2.4 seconds and then calls leaveLine. Restarting m_sprChar
    // with another action before that would drop the call and leave the directions on the screen.
    m_sprChar->restart(sequence(delay(1.2), fadeOut(1.2), call([this] { leaveLine(); })));

    m_directions = m_viewGame.addGroup({.z = Z});
    const SpritePtr mark = m_directions->addSprite({.frame = "in_mark0.png", .at = {557, 1018}, .anchor = TopLeft});
    mark->run(sequence(animate(heldEach("in_mark{}.png", 0, 1, 5), 0.1), fadeOut(0.7)));
    m_viewGame.pauseWithBusiness({mark});

    const auto pointer = [this](int number, Point at, const Action& action) {
        m_directions->addSprite({.frame = fmt::format("in_pointer{}.png", number), .at = at, .anchor = TopLeft, .opacity = 0})
            ->run(action);
    };
    pointer(0, Rooms[room].path, fadeIn(0.6));
    pointer(1, Rooms[room].path, fadeIn(0.8));
    pointer(2, Rooms[room].path, fadeIn(1));
    // This one blinks for 2 x 0.8 + 0.4 = 2 seconds, and the arrow below bobs for 0.2 + 3 x 0.6 =
    // 2, so both are done before leaveLine removes the group at 2.4.
    pointer(3, Rooms[room].path, sequence(repeat(sequence(fadeIn(0.4), fadeOut(0.4)), 2), fadeIn(0.4)));
    pointer(4, Rooms[room].arrow, sequence(fadeIn(0.2), repeat(sequence(moveBy(0.3, {0, 21}), moveBy(0.3, {0, -21})), 3)));
}

void Diner::leaveLine() {
    m_directions->removeFromParent();
    setState(W_OUT2);
}

void Diner::enterRoom() {
    setState(R_ORDER);
    m_sprChar->setFrame(fmt::format("eat_ch{}_0.png", m_intKind));
    // m_intRoomNum must be set by now. The clamp keeps the kinds after the streamer from reading
    // past the end of the table.
    m_sprChar->setPosition(Rooms[m_intRoomNum].body[std::min(m_intKind, CUSTOMER_STREAMER)]);
    m_sprChar->restart(fadeIn(0.5));
    if (isCelebrity())
        announceCelebrity();
}

void Diner::announceCelebrity() {
    const bool singer = m_intKind == CUSTOMER_SINGER;
    const FrameNames aura = numbered(fmt::format("charEff{}_{{}}.png", m_intKind), {0, 1, 2, 1});
    const Point auraAt = singer ? Point{-28, m_sprChar->size().height - 5} : Point{};
    runOnce(m_sprChar->addSprite({.frame = aura.front(), .at = auraAt}),
            sequence(animate(aura, singer ? 0.2 : 0.3, 2), fadeOut(0.7)));

    // The first picture is listed twice, so it stands twice as long as the second.
    const FrameNames words = numbered(fmt::format("charText{}{}_{{}}.png", isKorean() ? "Ko" : "En", m_intKind), {0, 0, 1});
    runOnce(m_viewGame.addSprite({.frame = words.front(), .at = {1580, 571}, .z = 22}),
            sequence(animate(words, 0.2, 2), fadeOut(0.7)));
    m_viewGame.playEffect(singer ? sfx::Card7Effect2 : sfx::Card2);
}

// Runs on each tick in R_ORDER. Speech and window test for one exact tick, so they happen once,
// while the impatience test stays true from its tick on and needs m_impatient to fire a single
// time.
void Diner::waitForOrder() {
    if (m_intTimer == SpeakTick && !isCelebrity())
        speak();
    if (m_intTimer == OrderTick) {
        m_orderWindow.open(m_intKind, m_intRoomNum, charfood);
        // The bar hangs on the window's sprite, so open has to come first.
        m_orderWindow.startPatience([this] { runOutOfPatience(); });
    }
    if (!m_impatient && m_intTimer >= impatienceTick(m_viewGame.m_infoMom->returnRaiting())) {
        m_impatient = true;
        m_viewGame.playEffect(sfx::Waiting);
        showEmotion(m_sprEmoB, Rooms[m_intRoomNum].impatience,
                    forever(animate(held("emoCh5_{}.png", {{0, 3}, {1, 4}, {2, 4}, {3, 4}}), 0.1)));
    }
}

void Diner::speak() {
    // Bubble and text both start at opacity 0 and run the same fade of 0.3 + 1 + 0.3 = 1.6
    // seconds, so they appear and vanish together.
    const Action fade = sequence(fadeIn(0.3), delay(1), fadeOut(0.3));
    const SpritePtr bubble = m_viewGame.addSprite(
        {.frame = "orderWindowTop.png", .at = Rooms[m_intRoomNum].speech, .anchor = TopLeft, .z = 19, .opacity = 0});
    bubble->addSprite({.frame = randomSpeechFrame(m_intKind, charfood.boxWish), .opacity = 0})->run(fade);
    runOnce(bubble, fade);
}

void Diner::showTutorialOrder() {
    enterRoom();
    // Built without priceOrder, so both prices stay 0. No patience bar is started here either.
    charfood = {{.boxWish = BOX_TAKE_OUT}};
    charfood.add(FOOD_TTEOKBOKKI);
    charfood.add(FOOD_GIMMARI);
    m_orderWindow.open(m_intKind, m_intRoomNum, charfood);
}

// Starts 30 below the body and is 30 shorter, so its top lies 60 lower: a body from 100 to 500 is
// served from 70 to 440.
Rect Diner::serveBox() const {
    const Rect body = m_sprChar->boundingBox();
    return {body.x, body.y - 30, body.width, body.height - 30};
}

void Diner::runOutOfPatience() {
    // The bar runs on until depart closes the window, so it can end while the customer is already
    // leaving. Once the state is no longer R_ORDER, that late call counts nothing.
    if (m_intState != R_ORDER)
        return;
    setState(R_TIMEOVER);
    removeEmotions();
    // The miss is counted after the gloomy face has played, and depart follows it. Unlike
    // outCharFail, running out of time costs no money.
    showEmotion(m_sprEmoA, Rooms[m_intRoomNum].impatience,
                thenDepart(sequence(gloomyFace(), call([this] { outCharTimeout(); }))));
}

void Diner::outCharSucc(int index) {
    m_viewGame.m_infoVisitorN->plusSatisfactionNum(m_intKind);
    pay(index);
    drawCharMoney(GAIN);
    // Clears the impatience face, which loops forever, before the new emotion is shown.
    removeEmotions();
    showEmotion(m_sprEmoA, Rooms[m_intRoomNum].emotion, thenDepart(happyEmotion()));
}

// The streamer's buff goes before the ring, so the two do not add up. For a price of 1000, a buff
// of two stars books 1500, the worn ring 1200, and neither 1000.
void Diner::pay(int index) {
    const int price = charfood.m_moneyP;
    if (const int star = m_viewGame.buffStar(CUSTOMER_STREAMER); star > 0) {
        m_viewGame.showMoney2(GAIN, streamerPrice(price, star));
    } else if (m_viewGame.m_infoMom->returnItemSet(RING_BONUS) == 1) {
        // The ring's cut-in books the sale when it ends.
        m_viewGame.startItemSkill(RING_BONUS, index, percentOf(price, StreamerRingPercent));
    } else {
        m_viewGame.showMoney1(GAIN, price);
    }
}

// Does what a timeout does, but at once, and takes the order's m_moneyM on top.
void Diner::outCharFail() {
    outCharTimeout();
    m_viewGame.showMoney1(LOSS, charfood.m_moneyM);
    drawCharMoney(LOSS);
    removeEmotions();
    showEmotion(m_sprEmoA, Rooms[m_intRoomNum].emotion, thenDepart(unhappyEmotion()));
    // Just the emotion above carries thenDepart; a second one here would run depart twice and
    // shift the customer twice.
    showEmotion(m_sprEmoB, Rooms[m_intRoomNum].gloom, gloomyFace());
}

void Diner::outCharTimeout() {
    countMiss();
    m_viewGame.sellFailAll();
    m_viewGame.m_infoVisitorN->minusSatisfaction(m_intKind, 1);
}

void Diner::drawCharMoney(Change change) {
    const Room& room = Rooms[m_intRoomNum];
    const Action rise = together(moveBy(1, {0, 30}), fadeOut(1.2));
    const std::string text = signedText(change, change == GAIN ? charfood.m_moneyP : charfood.m_moneyM);
    runOnce(m_viewGame.addSprite({.frame = "actionMoney.png", .at = room.coin, .anchor = TopLeft, .z = 16}), rise);
    runOnce(m_viewGame.addDigits(
                {.text = text, .strip = change == GAIN ? GainDigits : LossDigits, .at = room.price, .anchor = TopLeft, .z = 16}),
            rise);
}

Action Diner::thenDepart(Action emotion) {
    return sequence(std::move(emotion), call([this] { depart(); }));
}

void Diner::depart() {
    removeEmotions();
    m_orderWindow.close();
    const FrameNames steps = heldEach(fmt::format("out_ch{}_{{}}.png", m_intKind), 0, 6, 3);
    m_sprChar->removeAllChildren();
    m_sprChar->setFrame(steps.front());
    // Relative to the place in the room, so depart may run once per visit.
    m_sprChar->setPosition(m_sprChar->position() - Point{90, 40});
    // The restart below can cut off the fade-in of enterRoom, which would leave the customer half
    // transparent on the way out.
    m_sprChar->setOpacity(Opaque);
    m_sprChar->restart(sequence(animate(steps, 0.04), call([this] {
                                    m_sprChar->removeFromParent();
                                    // Comes last, when the window, the emotions and the sprite are
                                    // already off the screen.
                                    setState(R_CHOUT);
                                })));
}

} // namespace business
