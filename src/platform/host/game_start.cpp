#include "platform/host/game_start.h"

#include "engine/log.h"
#include "engine/sql.h"
#include "engine/store.h"
#include "platform/host/desktop_host.h"
#include "platform/host/notices.h"
#include "server/game_server.h"
#include "services/net_http.h"

GameStart::GameStart(const std::string& dataDir) : m_folder(dataDir) {}

GameStart::~GameStart() {
    store().close();
    m_server.reset();
}

bool GameStart::open(const DesktopHost& host, const std::string& serverAddress) {
    m_canPlay = openSave();
    if (m_canPlay)
        host.checkAccounts();
    if (serverAddress.empty() && m_canPlay)
        startServer();
    if (m_server)
        NetHttp::getInstance()->setBaseAddress(m_server->address(), m_server->gameHeader());
    else
        NetHttp::getInstance()->setBaseAddress(serverAddress); // a stand-alone one answers anyone, and is told no key
    return m_canPlay;
}

// Once the save is open the folder holds it too, whether it was there, is new or has replaced a damaged one, so that
// two copies that play always meet there.
bool GameStart::openSave() {
    if (m_folder.refusal().kind != Store::Trouble::Kind::None) {
        notices().tell(m_folder.refusal());
        return false;
    }
    const Store::Opened opened = store().open(m_folder.path() + "/save.db");
    if (opened != Store::Opened::Failed && !m_folder.holdSave()) {
        store().close();
        notices().tell(m_folder.refusal());
        return false;
    }
    switch (opened) {
    case Store::Opened::Ok: return true;
    case Store::Opened::SetAside: notices().tell(store().trouble()); return true;
    case Store::Opened::Failed: notices().tell(store().trouble()); return false;
    }
    return false;
}

// A member's upload is not awaited, but this server writes to the player's own disk, so she can be told.
// A guest has no need of it, and a member's sign-in without it says that the server cannot be reached.
void GameStart::startServer() {
    const std::string database = m_folder.path() + "/server.db";
    try {
        m_server = std::make_unique<server::GameServer>(
            server::Options{.database = database, .inGame = true, .onFailure = [](const auto& reason) {
                                notices().tell({Store::Trouble::Kind::NotSaved, reason});
                            }});
    } catch (const sql::Error& error) {
        logWarning("The game's server cannot start: {}", error.what());
        notices().tell(Store::cannotOpen(database, error));
        return;
    }
    if (!m_server->setAsideAs().empty())
        notices().tellServerSetAside(m_server->setAsideAs());
}
