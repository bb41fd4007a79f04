#pragma once

#include "catgame/board.h"
#include "catgame/brief.h"
#include "catgame/game_over.h"
#include "catgame/lobby.h"
#include "catgame/play.h"
#include "catgame/popups.h"
#include "catgame/tickets.h"
#include "ui/game_scene.h"

namespace catgame {

// Whack-a-mole with the alley's cats, for a ticket or two. What is caught raises the next business day's prices.
// A visit holds one game at most.
class CatGame : public GameScene,
                public Brief,
                public Lobby,
                public Tickets,
                public Board,
                public Play,
                public Popups,
                public GameOver {
public:
    bool onTouchBegan(Point point) override;

    void playEitherMusic(int first, int second) const;
    // Stops the game and its sound until the first result, and passes on every result.
    void showAdvertisement(int kind, std::function<void(int)> onResult);
    void endCatGame();

    View m_intViewCatState = View::Lobby;

private:
    void onEnter() override;
    void createFile();
    void pauseMenu();
    void resumeMenu();
};

} // namespace catgame
