/*
 * Sells a round for one or two tickets, and lets a video earn another. The start button opens the
 * chooser when a ticket is held, and from there the chosen fare is checked, confirmed in a popup,
 * paid and played. The ticket count lives in the shared record, while the label only shows a copy
 * that has to be set again after a change. createTickets must run first, since the other steps use
 * its sprites.
 */
#include "catgame/cat_game.h"

#include <fmt/format.h>

namespace catgame {

namespace {

constexpr int MostTicketsForVideo = 50;

struct Fare {
    int tickets;
    int hearts;
    Point cardAt;
    const char* captionKey;
};

// In the order of the cards, whose index picks the fare: card 0 costs one ticket for two hearts,
// card 1 two tickets for three hearts.
constexpr Fare Fares[] = {{1, 2, {97, 183}, "F_CAT_TICKET_1"}, {2, 3, {97, 62}, "F_CAT_TICKET_2"}};

std::string cardFrame(std::size_t fare, bool chosen) {
    // The picture names count from 1, so card 0 uses the T1 pictures, ending in 2 when chosen and
    // in 1 otherwise.
    return fmt::format("catMainTicketT{}_{}{}.png", fare + 1, byLanguage("ko", "fo"), chosen ? 2 : 1);
}

} // namespace

void Tickets::createTickets() {
    Sprite& lobby = *scene().m_sprMainBg;
    m_lbTicket = lobby.addLabel({.text = fmt::to_string(scene().m_infoMom->m_intCatTicket),
                                 .size = 60,
                                 .box = {220, 90},
                                 .align = Align::Left,
                                 .valign = VAlign::Bottom,
                                 .color = CounterYellow,
                                 .outline = {8},
                                 .at = {965, 118},
                                 .visible = false});
    m_sprTicketSel = lobby.addSprite({.frame = "catMainDesa.png", .at = {28, 22}, .visible = false});
    for (std::size_t i = 0; i < m_sprTicket.size(); ++i) {
        m_sprTicket[i] = m_sprTicketSel->addSprite({.frame = cardFrame(i, false), .at = Fares[i].cardAt});
        addCaption(*m_sprTicket[i],
                   {.text = lala::getString(Fares[i].captionKey), .size = 34, .box = {442, 92}, .outline = {2}, .at = {20, 10}});
    }
    m_sprTicketStart = m_sprTicketSel->addSprite({.frame = lobbyFrame("GameStart", 1), .at = {930, -16}});
}

void Tickets::pressStart() {
    CatGame& game = scene();
    const bool hasTicket = game.m_infoMom->m_intCatTicket >= 1;
    game.playEffect(hasTicket ? sfx::CatButtonGood : sfx::CatButton);
    game.changeCatView(hasTicket ? LobbyState::ChoosingTicket : LobbyState::NoTicket);
}

void Tickets::showChooser(bool shown) {
    m_sprTicketSel->setVisible(shown);
    // Each opening starts from the cheaper card, whatever was chosen before.
    if (shown)
        choose(0);
}

void Tickets::choose(int fare) {
    m_intSelTicketKind = fare;
    for (int i = 0; i < std::ssize(m_sprTicket); ++i)
        m_sprTicket[i]->setFrame(cardFrame(i, i == fare));
}

void Tickets::touchChooser(Point point) {
    for (int i = 0; i < std::ssize(m_sprTicket); ++i) {
        if (m_sprTicket[i]->hit(point)) {
            scene().playEffect(sfx::CatButtonGood);
            return choose(i);
        }
    }
    // A touch that hits neither a card nor the start button leaves the chooser.
    if (!m_sprTicketStart->hit(point))
        return scene().changeCatView(LobbyState::Menu);
    if (m_intSelTicketTouch)
        return;
    // Set before the animation, since askToPay runs only at its end and a second press meanwhile
    // would ask twice.
    m_intSelTicketTouch = true;
    m_sprTicketStart->restart(
        sequence(animate({lobbyFrame("GameStart", 2), lobbyFrame("GameStart", 1)}, 0.05), call([this] { askToPay(); })));
}

void Tickets::askToPay() {
    CatGame& game = scene();
    // pressStart has only made sure of one ticket. With one ticket and card 1 chosen, the test 1
    // >= 2 fails, the choice falls back to card 0, and a notice opens.
    if (game.m_infoMom->m_intCatTicket >= Fares[m_intSelTicketKind].tickets)
        return game.showComPopup(
            popup::ConfirmGame, [this] { payAndPlay(); }, [this] { m_intSelTicketTouch = false; });
    m_intSelTicketTouch = false;
    choose(0);
    game.showComPopup(popup::TooFewTickets);
}

void Tickets::payAndPlay() {
    const Fare& fare = Fares[m_intSelTicketKind];
    // Relies on the comparison in askToPay, as nothing is checked again here.
    scene().m_infoMom->catTicketMinus(fare.tickets);
    scene().m_sprMainBg->hide();
    scene().startRound(fare.hearts);
}

void Tickets::pressGetTicket() {
    CatGame& game = scene();
    // Exactly 50 tickets still allow a video, which brings them to 51; from then on the press is
    // refused.
    if (game.m_infoMom->m_intCatTicket > MostTicketsForVideo) {
        game.playEffect(sfx::CatTicketsFull);
        return game.changeCatView(LobbyState::TicketsFull);
    }
    game.playEffect(sfx::CatButton);
    if (game.m_DataCommon->getNetWorkState() == "1")
        game.showComPopup(popup::OfferTicket, [this] { watchVideo(); });
}

void Tickets::watchVideo() {
    // Cleared before the video is shown, or the reward of an earlier one would make callbackReward
    // ignore this one's results.
    m_intRewardOk = false;
    scene().showAdvertisement(AD_REWARDED_VIDEO, [this](int result) { callbackReward(result); });
}

// One video may report several results, such as its reward and then its closing.
void Tickets::callbackReward(int result) {
    // Keeps one video from paying twice, and a plain closing after the reward from opening the
    // failure popup.
    if (m_intRewardOk)
        return;
    CatGame& game = scene();
    switch (result) {
    case REWARD_SUCC:
    case REWARD_CLOSE_SUCC:
        m_intRewardOk = true;
        game.m_infoMom->catTicketPlus(1);
        m_lbTicket->setText(fmt::to_string(game.m_infoMom->m_intCatTicket));
        m_lbTicket->restart(sequence(together(blink(0.8, 2), scaleTo(0.5, 1.2F)), scaleTo(0.5, 1)));
        break;
    case REWARD_READY_FAIL: game.showComPopup(popup::VideoNotReady); break;
    case REWARD_LOAD_FAIL:
    case REWARD_CLOSE:
    case REWARD_CLOSE_FAIL: game.showComPopup(popup::VideoFailed); break;
    }
}

} // namespace catgame
