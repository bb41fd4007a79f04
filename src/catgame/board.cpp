/*
 * Builds the sprites of the cat game's board once, hidden, and dresses them anew for a round. They
 * hang on the background sprite, so showing that one shows the board. createPlay has to come
 * first, as the other calls change or restart what it made. After setDifficult has set the scene,
 * the banner's run starts the game, and the remaining calls show hearts, gains and losses as they
 * are told.
 */
#include "catgame/cat_game.h"

#include <fmt/format.h>

namespace catgame {

namespace {

constexpr Point BannerWaiting{960, 1300}, BannerGone{2500, 540};
constexpr Point HeartsAt{1450, 930};
constexpr Point FlashOffset{-18, -14};

// By hearts left: an overlay covers the lost ones from the right.
struct HeartLook {
    const char* frame;
    Point at;
};

// The index is the number of hearts left. At 0 the overlay covers all three from x 1450, and at 2
// only the last, from x 1752. At 3 the full hearts are drawn once more, so the sprite need not be
// hidden.
constexpr HeartLook HeartLooks[] = {
    {"catPlayHeartDead3.png", HeartsAt},
    {"catPlayHeartDead2.png", {1602, 930}},
    {"catPlayHeartDead1.png", {1752, 930}},
    {"catPlayHeartSave3.png", HeartsAt},
};

struct BonusColumn {
    int gainX, labelX, lossX;
};

// Indexed by category, not from left to right: category 0 has its gain at x 557, category 2 at x
// 0.
constexpr ByCategory<BonusColumn> BonusColumns{{{557, 711, 618}, {829, 996, 916}, {0, 141, 46}, {244, 442, 351}}};

std::string gainFrame(int category, int frame) {
    return fmt::format("catPlayMoneyUp{}_{}.png", category + 1, frame);
}

} // namespace

void Board::createPlay() {
    m_sprPlayBg = scene().addSprite({.frame = Yard.background, .z = layer::Board, .visible = false});
    m_sprPlayGu = m_sprPlayBg->addSprite({.frame = SevenRooms.picture, .at = Yard.roomsAt});
    createHearts();
    m_sprPlayBoard = m_sprPlayBg->addSprite({.frame = Yard.priceStrip});
    m_sprPlayText = m_sprPlayBg->addSprite({.frame = "catPlayStart.png", .at = BannerWaiting, .anchor = Centre});
    // The game starts when the banner has gone, 0.3 + 1 + 0.3 = 1.6 seconds after the action
    // begins.
    m_actBanner = sequence(moveTo(0.3, ScreenCentre), delay(1), moveTo(0.3, BannerGone), call([this] { scene().startGame(); }));

    // The rooms are built with these actions, so the actions have to exist first.
    m_roomActions.emplace();
    for (int room = 0; room < MaxRooms; ++room)
        m_stuCatRoom.emplace_back(*m_sprPlayBg, *m_roomActions);
    createBonuses();
}

void Board::createHearts() {
    m_sprPlayBg->addSprite({.frame = "catPlayHeartSave3.png", .at = HeartsAt});
    m_sprHeart = m_sprPlayBg->addSprite({.frame = "catPlayHeartSave3.png", .at = HeartsAt, .z = board_layer::Score});
    m_sprHeartFlash = m_sprPlayBg->addSprite({.frame = "catPlayHeartAct1.png", .z = board_layer::Score, .opacity = 0});
    m_actHeartFlash = appear(animate(numbered("catPlayHeartAct{}.png", {1, 3}), 0.1));
}

// The gain pictures differ by category, so each category has its own action, while the blast is
// shared. The blast takes 10 x 0.03 = 0.3 seconds and its smoke 6 x 0.06 = 0.36.
void Board::createBonuses() {
    constexpr int z = board_layer::Score;
    for (int category = 0; category < PRICE_CATEGORY_COUNT; ++category) {
        const BonusColumn& column = BonusColumns[category];
        m_bonuses[category] = {
            .m_lbPlayPrice = m_sprPlayBg->addLabel({.text = "0",
                                                    .koreanFont = Font3,
                                                    .size = 46,
                                                    .box = {134, 90},
                                                    .align = Align::Left,
                                                    .color = {255, 255, 234},
                                                    .outline = {2},
                                                    .at = {column.labelX, 0},
                                                    .z = z}),
            .m_sprMoneyUp =
                m_sprPlayBg->addSprite({.frame = gainFrame(category, 1), .at = {column.gainX, 0}, .z = z, .opacity = 0}),
            .m_sprBombBoard =
                m_sprPlayBg->addSprite({.frame = "catPlayBombBoard1.png", .at = {column.lossX, 0}, .z = z, .opacity = 0}),
            .m_actMoneyUp = appear(animate(numbered(fmt::format("catPlayMoneyUp{}_{{}}.png", category + 1), 1, 6), 0.1)),
        };
    }
    // The blast is quick; its smoke clears at half the speed.
    m_actBombBoard = appear(sequence(animate(numbered("catPlayBombBoard{}.png", 1, 10), 0.03),
                                     animate(numbered("catPlayBombBoard{}.png", 11, 16), 0.06)));
}

// Stages count from 1 and StageLooks from 0. The round may not have more rooms than the MaxRooms
// that createPlay made.
void Board::setDifficult(const Round& round) {
    const StageLook& look = StageLooks[round.stage() - 1];
    m_sprPlayBg->show();
    m_sprPlayBg->setFrame(look.venue.background);
    m_sprPlayBoard->setFrame(look.venue.priceStrip);
    m_sprPlayGu->setFrame(look.layout.picture);
    m_sprPlayGu->setPosition(look.venue.roomsAt);
    for (int room = 0; room < round.roomCount(); ++room)
        m_stuCatRoom[room].setUp(look, room, round.m_rooms[room]);
}

void Board::showBanner(const StageLook& look) {
    m_sprPlayText->setFrame(look.banner);
    // An earlier run leaves the banner at BannerGone, so it is put back before it sets out again.
    m_sprPlayText->setPosition(BannerWaiting);
    m_sprPlayText->restart(m_actBanner);
    scene().playEffect(look.bannerEffect);
}

void Board::showHearts(int hearts) {
    const HeartLook& look = HeartLooks[hearts];
    m_sprHeart->setFrame(look.frame);
    m_sprHeart->setPosition(look.at);
}

// The place is taken from the overlay, so showHearts has to run first for the flash to meet the
// heart just lost. With 2 left the overlay is at 1752, 930 and the flash at 1734, 916.
void Board::flashLostHeart() {
    m_sprHeartFlash->setPosition(m_sprHeart->position() + FlashOffset);
    m_sprHeartFlash->restart(m_actHeartFlash);
}

void Board::showGain(int category) {
    Bonus& bonus = m_bonuses[category];
    bonus.m_sprMoneyUp->setFrame(gainFrame(category, 1));
    bonus.m_sprMoneyUp->restart(bonus.m_actMoneyUp);
    writeBonus(category);
}

void Board::showLoss(int category) {
    Bonus& bonus = m_bonuses[category];
    bonus.m_sprBombBoard->setFrame("catPlayBombBoard1.png");
    bonus.m_sprBombBoard->restart(m_actBombBoard);
    writeBonus(category);
}

// Writes the sum kept in m_infoMom, not the change, so a gain or loss has to be booked before it
// is shown.
void Board::writeBonus(int category) {
    m_bonuses[category].m_lbPlayPrice->setText(fmt::to_string(scene().m_infoMom->m_intCatPricePlus[category]));
}

} // namespace catgame
