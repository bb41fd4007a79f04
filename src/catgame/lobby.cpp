/*
 * Runs the screen around the start of a game: the greeting, three buttons and the board of
 * bonuses. initData builds the parts and startOpening begins the greeting. From then on each
 * change of state goes through changeCatView, which sets what is visible and enabled, so a new
 * part needs its line there. Touches on the scene arrive in touchMainCat and go to the price tab
 * or the ticket chooser, depending on the state.
 */
#include "catgame/cat_game.h"

#include <fmt/format.h>

#include <utility>

namespace catgame {

namespace {

// The greeting runs from F_CAT_FIRST_T1 to F_CAT_FIRST_T5; this must match the number of those
// texts.
constexpr int OpeningLines = 5;
// The tab slides 220 to the left, out past the screen's edge, to make room for the board.
constexpr Point TabShown{0, 291}, TabAway{-220, 291};
constexpr double TabSlideSeconds = 0.3;

struct PriceRow {
    int nameY, bonusY;
};

// Indexed by category, with y growing upwards: category 2 is the top row at 255, followed by 3, 0
// and 1.
constexpr ByCategory<PriceRow> PriceRows{{{90, 90}, {19, 19}, {255, 257}, {171, 171}}};

} // namespace

std::string lobbyFrame(std::string_view name, int look) {
    // lobbyFrame("GameStart", 1) gives "catMainGameStart_ko1.png" or "catMainGameStart_en1.png",
    // depending on the language.
    return fmt::format("catMain{}_{}{}.png", name, byLanguage("ko", "en"), look);
}

void Lobby::initData() {
    // Must come before the calls below, which hang the skip button, the three buttons and the
    // price board on it.
    m_sprMainBg = scene().addSprite({.frame = "catMainBg.png", .z = layer::Lobby});
    createDialogue();
    createButtons();
    createPriceBoard();
}

std::function<void()> Lobby::unlessPopup(std::function<void()> action) {
    // The popup is looked for when the action runs, not when it is wrapped, so one that opens
    // during a slide of the tab still holds back the slide's last step.
    return [this, action = std::move(action)] {
        if (!scene().popupShown())
            action();
    };
}

void Lobby::createDialogue() {
    m_sprDialog = scene().addSprite({.frame = "catMainDesa.png", .at = {28, 22}, .z = layer::Dialogue, .visible = false});
    m_lbDialog = m_sprDialog->addLabel({.koreanFont = Font1,
                                        .size = 52,
                                        .box = {958, 320},
                                        .align = Align::Left,
                                        .standsAlone = true,
                                        .outline = {4},
                                        .lineSpacing = byLanguage(35.0F, 20.0F),
                                        .at = {75, 26}});
    // A child of the dialogue, so it comes and goes with it and serves the ticket notices as well
    // as the greeting.
    m_menuNext = m_sprDialog->addMenu(
        {.normal = "catMainNextArrow1.png", .pressed = "catMainNextArrow2.png", .at = {1070, 27}, .onPress = [this] {
             pressNext();
         }});
    const auto skip = [this] {
        scene().playEffect(sfx::Close);
        changeCatView(LobbyState::Menu);
    };
    // Hangs on the background instead of the dialogue, so changeCatView has to show and hide it
    // separately.
    m_menuSkip = m_sprMainBg->addMenu({.normal = "catMainSkip1.png",
                                       .pressed = "catMainSkip2.png",
                                       .at = {1900, 40},
                                       .anchor = BottomRight,
                                       .visible = false,
                                       .onPress = skip});
}

void Lobby::createButtons() {
    // Buttons differ in name, place and action only. They start hidden and appear when
    // changeCatView leaves the opening.
    const auto addButton = [this](const char* name, int x, std::function<void()> onPress) {
        return m_sprMainBg->addMenu({.normal = lobbyFrame(name, 1),
                                     .pressed = lobbyFrame(name, 2),
                                     .at = {x, 2},
                                     .visible = false,
                                     .onPress = unlessPopup(std::move(onPress))});
    };
    m_menuBack = addButton("BackMain", 29, [this] {
        scene().playEffect(sfx::CatButton);
        scene().endCatGame();
    });
    m_menuStart = addButton("GameStart", 376, [this] { scene().pressStart(); });
    m_menuGetTicket = addButton("GetTicket", 720, [this] { scene().pressGetTicket(); });
}

void Lobby::createPriceBoard() {
    m_sprPriceTab = m_sprMainBg->addSprite({.frame = lobbyFrame("Price", 1), .at = TabShown, .visible = false});
    m_sprPriceBoard = m_sprMainBg->addSprite({.frame = "catMainPriceBoard.png", .at = {29, 291}, .visible = false});
    for (int category = 0; category < PRICE_CATEGORY_COUNT; ++category) {
        const PriceRow& row = PriceRows[category];
        m_sprPriceBoard->addLabel({.text = lala::getString(FoodNameKeys[category]),
                                   .koreanFont = Font3,
                                   .size = byLanguage(28.0F, 20.0F),
                                   .box = {140, 71},
                                   .at = {70, row.nameY}});
        // Written once, with the bonuses as they stand on entering; opening the board later does
        // not read them again.
        m_sprPriceBoard->addLabel({.text = fmt::to_string(scene().m_infoMom->m_intCatPricePlus[category]),
                                   .koreanFont = Font3,
                                   .size = 26,
                                   .box = {92, 71},
                                   .align = Align::Left,
                                   .color = CounterYellow,
                                   .at = {204, row.bonusY}});
    }
}

void Lobby::startOpening() {
    changeCatView(LobbyState::Opening);
    const auto greet = [this] {
        // A skip has already moved the state to Menu, and a line shown now would bring the
        // dialogue back over it.
        if (m_intMainCatState != LobbyState::Opening)
            return; // Skipped during the fade.
        showOpeningLine(1);
        scene().playEffect(sfx::CatButton);
    };
    // changeCatView has just made the dialogue visible, so it must turn transparent for the fade
    // to start from nothing.
    m_sprDialog->setOpacity(0);
    m_sprDialog->run(sequence(fadeIn(0.4), call(greet)));
    scene().playEffect(sfx::CatMomStart);
}

void Lobby::changeCatView(LobbyState state) {
    CatGame& game = scene();
    // Takes the screen back from another view too, as when the how-to-play sheet closes.
    game.m_intViewCatState = View::Lobby;
    m_intMainCatState = state;

    const bool opening = state == LobbyState::Opening;
    // Hides the dialogue in every state but the opening; for the two ticket notices dialogText
    // shows it again further down.
    m_sprDialog->setVisible(opening);
    m_menuSkip->setVisible(opening);
    m_sprPriceTab->setVisible(!opening);
    game.m_lbTicket->setVisible(!opening);
    for (const MenuPtr& button : {m_menuBack, m_menuStart, m_menuGetTicket}) {
        button->setVisible(!opening);
        // Under a notice or the chooser the buttons stay in sight but do not respond.
        button->setEnabled(state == LobbyState::Menu);
    }
    // Called in every state, so that leaving ChoosingTicket also puts the chooser away.
    game.showChooser(state == LobbyState::ChoosingTicket);

    if (state == LobbyState::TicketsFull)
        dialogText("F_CAT_POPUP_1");
    else if (state == LobbyState::NoTicket)
        dialogText("F_CAT_POPUP_2");
}

void Lobby::dialogText(const std::string& key) {
    m_sprDialog->show();
    m_lbDialog->setText(lala::getString(key));
}

void Lobby::showOpeningLine(int number) {
    // Kept for pressNext; it stays 0 until the fade is over and the first line is up.
    m_intDialogNum = number;
    dialogText(fmt::format("F_CAT_FIRST_T{}", number));
}

void Lobby::pressNext() {
    scene().playEffect(sfx::CatButton);
    if (m_intMainCatState != LobbyState::Opening || m_intDialogNum == OpeningLines)
        changeCatView(LobbyState::Menu);
    else if (m_intDialogNum > 0)
        showOpeningLine(m_intDialogNum + 1);
}

void Lobby::touchMainCat(Point point) {
    CatGame& game = scene();
    if (game.popupShown())
        return;
    // A phone may keep the sound for a moment after an advertisement has reported its end.
    if (std::exchange(game.m_DataCommon->m_intSoundResume, 0) == 1)
        game.m_DataCommon->resumeSoundAll();

    // In the opening and under a ticket notice a touch on the scene does nothing more; only the
    // menus respond.
    if (m_intMainCatState == LobbyState::Menu)
        touchPriceTab(point);
    else if (m_intMainCatState == LobbyState::ChoosingTicket)
        game.touchChooser(point);
}

void Lobby::touchPriceTab(Point point) {
    // While the board is open a touch anywhere closes it; to open it, the touch must hit the tab.
    if (m_intPriceBoardOpen) {
        m_intPriceBoardOpen = false;
        m_sprPriceBoard->hide();
        const auto purr = [this] { scene().playEffect(sfx::CatVoice); };
        m_sprPriceTab->restart(sequence(moveTo(TabSlideSeconds, TabShown), call(unlessPopup(purr))));
    } else if (m_sprPriceTab->hit(point)) {
        // Set before the slide ends, so another touch within those 0.3 seconds already counts as
        // closing.
        m_intPriceBoardOpen = true;
        const auto showBoard = [this] {
            m_sprPriceBoard->show();
            scene().playEffect(sfx::CatFoodMenu);
        };
        // The board appears only after the tab has gone, as both start from the same corner of the
        // screen.
        m_sprPriceTab->restart(sequence(moveTo(TabSlideSeconds, TabAway), call(unlessPopup(showBoard))));
    }
}

} // namespace catgame
