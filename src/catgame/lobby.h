#pragma once

#include "catgame/feature.h"

namespace catgame {

enum class LobbyState { Opening = 1, Menu, TicketsFull, NoTicket, ChoosingTicket };

inline constexpr Color CounterYellow{254, 250, 4};

// Look 1 is a lobby button at rest, look 2 pressed: lobbyFrame("GameStart", 1).
std::string lobbyFrame(std::string_view name, int look);

// The cat's greeting, the three buttons and the board of bonuses.
struct Lobby : Feature<Lobby> {
    void initData();
    void startOpening();
    void changeCatView(LobbyState state);
    void touchMainCat(Point point);

    SpritePtr m_sprMainBg;

private:
    void createDialogue();
    void createButtons();
    void createPriceBoard();
    // Wraps what must not happen underneath the popup.
    std::function<void()> unlessPopup(std::function<void()> action);
    void dialogText(const std::string& key);
    void showOpeningLine(int number);
    void pressNext();
    void touchPriceTab(Point point);

    LobbyState m_intMainCatState = LobbyState::Opening;
    int m_intDialogNum = 0;
    bool m_intPriceBoardOpen = false;

    SpritePtr m_sprDialog, m_sprPriceTab, m_sprPriceBoard;
    LabelPtr m_lbDialog;
    MenuPtr m_menuNext, m_menuSkip, m_menuBack, m_menuStart, m_menuGetTicket;
};

} // namespace catgame
