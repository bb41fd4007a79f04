/*
 * Shows one room of the board: its cat, the pan with the price and the effects of a touch.
 * RoomActions makes the animations up front, and each room refers to that one set, which must
 * therefore outlive the rooms. setUp dresses a room for a wave, and rise, sink and showStruck then
 * play whatever suits the kind and venue it stored. Whether a cat may be struck is decided
 * elsewhere; a room only tells whether a point hits it.
 */
#include "catgame/cat_room.h"

#include <fmt/format.h>

namespace catgame {

namespace {

// Indexed by the value of Item, so the order must follow that enum.
constexpr std::array<const char*, ItemCount> ItemNames{"SaveFood", "BurntFood", "BomB"};
constexpr DigitStrip FoodDigits{"res/New/catPlayNumber1.png", {46, 67}};
constexpr DigitStrip BurntDigits{"res/New/catPlayNumber2.png", {46, 67}};

std::string catFrame(char set, RoomKind kind, int frame) {
    // Varieties count from 0 but file names from 1: set 'a', BurntFood, variety 2, frame 3 gives
    // "a_catPlayBurntFood3_3.png".
    return fmt::format("{}_catPlay{}{}_{}.png", set, ItemNames[static_cast<int>(kind.item)], kind.variety + 1, frame);
}

// A sunk cat looks the same in both sets.
std::string sunkFrame(RoomKind kind) {
    return catFrame(CatSets[0], kind, 0);
}

RoomActions::CatMoves makeMoves(char set, RoomKind kind) {
    const auto frame = [&](int number) { return catFrame(set, kind, number); };
    // The rise stops on frame 4, so the sink starts at 3 and ends on the sunk frame, the look
    // setUp gives.
    return {animate({frame(1), frame(2), frame(3), frame(4)}, 0.1),
            animate({frame(3), frame(2), frame(1), sunkFrame(kind)}, 0.1)};
}

void playAt(Sprite& effect, const char* firstFrame, const Action& action, Point at) {
    // The action fades in before its animation starts, so without this the fade would show the
    // frame left by the last run.
    effect.setFrame(firstFrame);
    effect.setPosition(at);
    effect.restart(action);
}

} // namespace

RoomActions::RoomActions()
    : m_actPanShow(sequence(delay(0.2), fadeIn(0.3))), m_actPanHide(sequence(delay(0.1), fadeOut(0.1))),
      m_actCatchText(appear(animate(numbered("catPlayCatchText{}.png", 1, 3), 0.1))),
      m_actCatchCat(appear(animate(numbered("catPlayCatchNor{}.png", 1, 4), 0.1))),
      m_actBombText(appear(animate(numbered("catPlayBombText{}.png", 1, 3), 0.1))),
      m_actCatchBomb(appear(animate(numbered("catPlayCatchBomb{}.png", 1, 9), 0.07))) {
    // Filled in the order set, item, variety, which is how movesOf looks a move up.
    for (std::size_t set = 0; set < CatSets.size(); ++set)
        for (int item = 0; item < ItemCount; ++item)
            for (int variety = 0; variety < PRICE_CATEGORY_COUNT; ++variety)
                cats[set][item][variety] = makeMoves(CatSets[set], {static_cast<Item>(item), variety});
}

StuCatRoom::StuCatRoom(Node& board, const RoomActions& actions) : m_actions(actions) {
    using namespace board_layer;
    // The default kind only gives the sprite a first frame; setUp replaces it before the cat is
    // shown.
    m_sprCat = board.addSprite({.frame = sunkFrame({}), .z = Cats, .visible = false});
    m_sprPricePan = board.addSprite({.frame = "catPlayPricePan.png", .z = Pans, .opacity = 0});
    m_lbPrice = m_sprPricePan->addDigits({.strip = FoodDigits, .at = {73, 68}, .anchor = Centre, .opacity = 0});
    // Both labels share one spot on the pan. They stay transparent until runOnPan fades in the one
    // that suits the room's kind.
    m_lbBurntPrice = m_sprPricePan->addDigits({.strip = BurntDigits, .at = {73, 68}, .anchor = Centre, .opacity = 0});
    m_sprCatchText = board.addSprite({.frame = "catPlayCatchText1.png", .anchor = BottomCentre, .z = Texts, .opacity = 0});
    m_sprBombText = board.addSprite({.frame = "catPlayBombText1.png", .anchor = BottomCentre, .z = Texts, .opacity = 0});
    m_sprCatchCat = board.addSprite({.frame = "catPlayCatchNor1.png", .anchor = Centre, .z = Effects, .opacity = 0});
    m_sprCatchBomb = board.addSprite({.frame = "catPlayCatchBomb1.png", .anchor = Centre, .z = Effects, .opacity = 0});
}

void StuCatRoom::setUp(const StageLook& look, int index, const Room& room) {
    // Only the address is kept, so the look must live as long as the room may rise, sink or be
    // struck.
    m_venue = &look.venue;
    m_intRoomKind = room.kind;
    m_sprCat->setFrame(sunkFrame(room.kind));
    m_sprCat->setPosition(look.layout.cats[index]);
    // Needed in each wave, since showStruck leaves a caught cat hidden.
    m_sprCat->show();
    m_sprPricePan->setPosition(look.layout.pans[index]);
    m_lbPrice->setNumber(room.price);
    m_lbBurntPrice->setNumber(room.price);
}

void StuCatRoom::rise() {
    m_sprCat->restart(m_actions.movesOf(m_venue->catSet, m_intRoomKind).rise);
    runOnPan(m_actions.m_actPanShow);
}

void StuCatRoom::sink() {
    m_sprCat->restart(m_actions.movesOf(m_venue->catSet, m_intRoomKind).sink);
    runOnPan(m_actions.m_actPanHide);
}

void StuCatRoom::runOnPan(const Action& action) {
    // A bomb has no price to show, so its pan stays transparent.
    if (m_intRoomKind.item == Item::Bomb)
        return;
    // Pan and label each have their own opacity, so both must run the same fade.
    m_sprPricePan->restart(action);
    (m_intRoomKind.item == Item::Food ? m_lbPrice : m_lbBurntPrice)->restart(action);
}

void StuCatRoom::showStruck() {
    // The end of a wave sinks every room, struck ones included; being hidden, this cat then plays
    // its sink unseen.
    m_sprCat->hide();
    // A quick touch comes while the pan is still fading in.
    for (Node* part : std::initializer_list<Node*>{m_sprPricePan.get(), m_lbPrice.get(), m_lbBurntPrice.get()}) {
        // Stopping comes first, or a fade still running would raise the opacity again.
        part->stopActions();
        part->setOpacity(0);
    }
    const Point at = m_sprCat->position();
    // Burnt food and bombs share the other branch, as both cost a heart.
    if (m_intRoomKind.item == Item::Food) {
        playAt(*m_sprCatchText, "catPlayCatchText1.png", m_actions.m_actCatchText, at + m_venue->catchText);
        playAt(*m_sprCatchCat, "catPlayCatchNor1.png", m_actions.m_actCatchCat, at + m_venue->catchCat);
    } else {
        playAt(*m_sprBombText, "catPlayBombText1.png", m_actions.m_actBombText, at + m_venue->hitText);
        playAt(*m_sprCatchBomb, "catPlayCatchBomb1.png", m_actions.m_actCatchBomb, at + m_venue->hitCat);
    }
}

} // namespace catgame
