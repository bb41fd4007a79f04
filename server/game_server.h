#pragma once

#include <functional>
#include <memory>
#include <string>

namespace server {

struct Options {
    std::string database{}; // an SQLite file, created when there is none
    std::string listen = "127.0.0.1";
    int port = 0;              // 0 takes a free one
    std::string certificate{}; // with a key (both PEM files) the server speaks HTTPS
    std::string key{};
    /// A server inside the game answers only requests that carry the key it makes at its start (gameHeader()), which
    /// no other user of the machine can know. Any other answers everyone.
    bool inGame = false;
    /// Told the reason, on a thread of the server, when a request fails through no fault of its own, as on a full disk.
    std::function<void(const std::string&)> onFailure{};
};

/// The stand-in game server. It answers on threads of its own from construction to destruction.
class GameServer {
public:
    /// Throws std::runtime_error when the database, the certificate or the port cannot be had.
    /// A database file that cannot be used is set aside, and a fresh one started.
    explicit GameServer(const Options& options);
    ~GameServer();

    /// The base address for the client, such as "http://127.0.0.1:40123".
    const std::string& address() const;
    /// The name now of the database file that was set aside; empty when there was none.
    const std::string& setAsideAs() const;
    /// The header line that the game sends with each request to a server inside it; empty for any other server.
    /// It holds the only thing that lets a request in, so it is never logged.
    const std::string& gameHeader() const;

private:
    struct Running;
    std::unique_ptr<Running> m_running;
};

} // namespace server
