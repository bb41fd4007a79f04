/*
 * Runs the API behind an HTTP listener on a background thread. Construction opens the database,
 * makes the listener, registers a handler for each endpoint, binds the port and returns once the
 * listener is running; destruction stops it and joins the thread. Requests arrive on the
 * listener's workers and share one Members, so answer() takes them one at a time and turns
 * exceptions into HTTP statuses.
 */
#include "server/game_server.h"

#include "engine/log.h"
#include "server/api.h"
#include "server/listener.h"

#include <sodium.h>

namespace server {
namespace {

/// 256 random bits, in hexadecimal.
std::string randomKey() {
    if (sodium_init() < 0)
        throw std::runtime_error("no source of random numbers");
    unsigned char bytes[32];
    // Two digits a byte and the closing NUL: 32 * 2 + 1 = 65.
    char hex[sizeof bytes * 2 + 1];
    randombytes_buf(bytes, sizeof bytes);
    return sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
}

} // namespace

// The order of the fields matters, as they are initialized in it: gameKey comes first because both
// the listener and gameHeader are made from it.
struct GameServer::Running {
    explicit Running(const Options& options)
        : gameKey(options.inGame ? randomKey() : ""), members(options.database), listener(makeListener(options, gameKey)),
          onFailure(options.onFailure) {}

    void answer(const Endpoint& endpoint, const httplib::Request& request, httplib::Response& response) {
        try {
            // The lock ends with the try block, so onFailure is called without it and may be
            // called by two workers at once.
            const std::lock_guard lock(mutex);
            response.set_content(endpoint.answer(members, request.params), "application/json");
        } catch (const Refusal& refusal) {
            response.status = refusal.status;
            response.set_content(refusal.what(), "text/plain");
        } catch (const std::exception& error) {
            logWarning("The server failed at {}: {}", endpoint.path, error.what());
            response.status = 500;
            if (onFailure)
                onFailure(error.what());
        }
    }

    std::string gameKey;
    std::mutex mutex;
    Members members;
    std::unique_ptr<httplib::Server> listener;
    std::function<void(const std::string&)> onFailure;
    std::thread thread;
    std::string address;
    std::string gameHeader = gameKey.empty() ? "" : fmt::format("{}: {}", GameKeyHeader, gameKey);
};

GameServer::GameServer(const Options& options) : m_running(std::make_unique<Running>(options)) {
    httplib::Server& listener = *m_running->listener;
    // The handlers may keep these references because the table is static, and this because a
    // GameServer can be neither copied nor moved.
    for (const Endpoint& endpoint : endpoints())
        listener.Post(endpoint.path, [this, &endpoint](const httplib::Request& request, httplib::Response& response) {
            m_running->answer(endpoint, request, response);
        });

    // bind_to_any_port() has already bound the port it returns, or gives a negative number, so
    // only a chosen port is bound in the next condition.
    const int port = options.port == 0 ? listener.bind_to_any_port(options.listen) : options.port;
    if (port < 0 || (options.port != 0 && !listener.bind_to_port(options.listen, port)))
        throw std::runtime_error(fmt::format("cannot listen on {} port {}", options.listen, options.port));
    // An IPv6 address needs brackets to part it from the port: "::1" becomes "[::1]".
    const std::string host = options.listen.find(':') == std::string::npos ? options.listen : "[" + options.listen + "]";
    m_running->address = fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https", host, port);

    m_running->thread = std::thread([&listener] { listener.listen_after_bind(); });
    // A stop that came before the listener runs would be lost.
    while (!listener.is_running())
        std::this_thread::yield();
}

// stop() makes listen_after_bind() return; the thread must be joined before Running goes, as
// destroying a joinable thread ends the program.
GameServer::~GameServer() {
    m_running->listener->stop();
    m_running->thread.join();
}

const std::string& GameServer::address() const {
    return m_running->address;
}

const std::string& GameServer::setAsideAs() const {
    return m_running->members.setAsideAs();
}

const std::string& GameServer::gameHeader() const {
    return m_running->gameHeader;
}

} // namespace server
