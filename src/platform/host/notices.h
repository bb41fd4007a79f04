#pragma once

#include "engine/store.h"
#include "platform/host/notice_card.h"

#include <deque>
#include <mutex>
#include <optional>

// What the player is still to be told of her files, one notice at a time over the game. The game stands still
// while one is up.
class Notices {
public:
    // Any thread may call this.
    void tell(Store::Trouble trouble);
    // Tells of the server's file that could not be used and now has another name.
    void tellServerSetAside(const std::string& keptAs) { tell({Store::Trouble::Kind::ServerSetAside, keptAs}); }

    // Puts up the next notice when none is up. Worded only now, once the game has chosen the player's language.
    void showNext();
    NoticeCard* shown() { return m_shown ? &*m_shown : nullptr; }
    // Delivers the input of the notice that is up, and takes it down once it is read.
    void advance();
    // Forgets them all, before the game's pictures go.
    void clear();

private:
    std::mutex m_untoldMutex;
    std::deque<Store::Trouble> m_untold;
    std::optional<NoticeCard> m_shown;
};

Notices& notices();
