#pragma once

#include "platform/host/data_folder.h"

#include <memory>
#include <string>

class DesktopHost;
namespace server {
class GameServer;
}

// What the game does on a desktop before its first frame, in the window and in playtest alike: it takes its data
// folder against a second copy, opens the save and holds it, looks at the accounts, starts its own server when it was
// given none, and points the server client at whichever it is. Whatever stands in the way is told through notices().
class GameStart {
public:
    // Takes the data folder; an empty path is the user's default. Throws as DataFolder does.
    explicit GameStart(const std::string& dataDir);
    GameStart(const GameStart&) = delete;
    GameStart& operator=(const GameStart&) = delete;
    // Closes the save and stops the server before the data folder is given up, so that no hold of the folder's is
    // closed under a file that SQLite still has open.
    ~GameStart();

    const std::string& dataDir() const { return m_folder.path(); }

    // The rest of the start, once the host that keeps the accounts in the data folder is made. An empty address is the
    // server inside the game. False when the game cannot go on: then only the notice is to be shown.
    bool open(const DesktopHost& host, const std::string& serverAddress);
    // False when its data folder may not be used, or its save can be neither opened nor made.
    bool canPlay() const { return m_canPlay; }
    // Why the data folder may not be used; Kind::None when it may.
    const Store::Trouble& refusal() const { return m_folder.refusal(); }

private:
    bool openSave();
    void startServer();

    DataFolder m_folder;
    std::unique_ptr<server::GameServer> m_server;
    bool m_canPlay = false;
};
