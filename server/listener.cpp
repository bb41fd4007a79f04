#include "server/listener.h"

#include <fcntl.h>
#include <netdb.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sodium.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <type_traits>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int Forbidden = 403;
constexpr std::size_t MaxBodyBytes = 8192; // a save form is about 2,500
// Each connection has a worker until it is answered or dropped, so a hundred stalling ones leave room for everyone else.
// Beyond this many at once, connections wait for a worker.
constexpr std::size_t MaxConnections = 256;

/// Workers made as connections need them, up to the cap, and kept until the server stops.
class Workers : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        // A worker that has been woken but has not yet taken its job still counts as idle, so a burst of connections
        // needs a worker for each job that waits, not just for the first.
        if (m_jobs.size() <= m_idle || m_threads.size() >= MaxConnections || !startWorker())
            m_wake.notify_one();
    }

    /// Finishes what has been accepted; each connection ends by its deadline.
    void shutdown() override {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
    }

private:
    // Called with the lock held. Out of threads, the workers there are take the connection in turn.
    bool startWorker() {
        try {
            m_threads.emplace_back([this] { work(); });
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    }

    void work() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            ++m_idle;
            m_wake.wait(lock, [this] { return !m_jobs.empty() || m_stopping; });
            --m_idle;
            if (m_jobs.empty())
                return;
            const std::function<void()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::thread> m_threads;
    std::size_t m_idle = 0;
    bool m_stopping = false;
};

/// One connection, plain or through TLS. Every wait on the client ends at the connection's deadline.
class Connection : public httplib::Stream {
public:
    Connection(socket_t socket, SSL_CTX* tls) : m_socket(socket), m_deadline(Clock::now() + RequestDeadline) {
        fcntl(m_socket, F_SETFL, fcntl(m_socket, F_GETFL) | O_NONBLOCK);
        if (tls) {
            m_tls = SSL_new(tls);
            if (m_tls)
                SSL_set_fd(m_tls, m_socket);
        }
    }
    ~Connection() override {
        if (m_tls) {
            if (m_handshaken)
                SSL_shutdown(m_tls); // once, without waiting for the client's answer
            SSL_free(m_tls);
            ERR_clear_error();
        }
        ::shutdown(m_socket, SHUT_RDWR);
        close(m_socket);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Whether the connection is ready for the request: at once for plain HTTP, after the handshake for TLS.
    bool open(bool secure) {
        if (!secure)
            return true;
        m_handshaken = m_tls && retried(POLLIN, [this] { return SSL_accept(m_tls); }) == 1;
        return m_handshaken;
    }

    bool is_readable() const override { return (m_tls && SSL_pending(m_tls) > 0) || waitFor(POLLIN); }
    bool is_writable() const override { return waitFor(POLLOUT); }

    ssize_t read(char* bytes, size_t size) override {
        if (m_tls)
            return retried(POLLIN, [&] { return SSL_read(m_tls, bytes, static_cast<int>(std::min<size_t>(size, INT_MAX))); });
        return retried(POLLIN, [&] { return recv(m_socket, bytes, size, 0); });
    }
    ssize_t write(const char* bytes, size_t size) override {
        if (m_tls)
            return retried(POLLOUT, [&] { return SSL_write(m_tls, bytes, static_cast<int>(std::min<size_t>(size, INT_MAX))); });
        return retried(POLLOUT, [&] { return send(m_socket, bytes, size, MSG_NOSIGNAL); });
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { address(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { address(getsockname, ip, port); }
    socket_t socket() const override { return m_socket; }

private:
    bool waitFor(short events) const {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_deadline - Clock::now()).count();
        pollfd waiting{.fd = m_socket, .events = events, .revents = 0};
        return left > 0 && poll(&waiting, 1, static_cast<int>(left)) > 0;
    }

    /// Repeats a step on the non-blocking socket, or through TLS, until it has moved some bytes, failed or run out of
    /// time. A plain socket that would block waits for `direction`; TLS says what it waits for.
    template <typename Step>
    ssize_t retried(short direction, const Step& step) const {
        for (;;) {
            const ssize_t moved = step();
            if (moved > 0)
                return moved;
            short waitingFor = 0;
            if (m_tls) {
                const int reason = SSL_get_error(m_tls, static_cast<int>(moved));
                waitingFor = reason == SSL_ERROR_WANT_READ ? POLLIN : reason == SSL_ERROR_WANT_WRITE ? POLLOUT : 0;
            } else if (moved < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                waitingFor = direction;
            } else if (moved < 0 && errno == EINTR) {
                continue;
            }
            if (!waitingFor || !waitFor(waitingFor))
                return -1;
        }
    }

    void address(int (*ask)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage where{};
        socklen_t length = sizeof where;
        char host[NI_MAXHOST] = "", service[NI_MAXSERV] = "0";
        if (ask(m_socket, reinterpret_cast<sockaddr*>(&where), &length) == 0)
            getnameinfo(reinterpret_cast<const sockaddr*>(&where), length, host, sizeof host, service, sizeof service,
                        NI_NUMERICHOST | NI_NUMERICSERV);
        ip = host;
        port = std::atoi(service);
    }

    socket_t m_socket;
    Clock::time_point m_deadline;
    SSL* m_tls = nullptr;
    bool m_handshaken = false;
};

/// The library's server, with every connection read through a Connection.
template <typename Base>
class Listener : public Base {
public:
    template <typename... Arguments>
    explicit Listener(Arguments&&... arguments) : Base(std::forward<Arguments>(arguments)...) {
        this->new_task_queue = [this] {
            // The library listens with a backlog of five. A burst of connections would overflow it, and each one beyond
            // would wait a second or more for the kernel to try again.
            ::listen(this->svr_sock_, MaxConnections);
            return std::make_unique<Workers>().release();
        };
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        constexpr bool Secure = std::is_same_v<Base, httplib::SSLServer>;
        SSL_CTX* tls = nullptr;
        if constexpr (Secure)
            tls = this->ssl_context();
        Connection connection(socket, tls);
        bool closed = false;
        return connection.open(Secure) && this->process_request(connection, true, closed, {});
    }
};

/// Whether the body's length is plain: every Content-Length a run of digits, and all of them the same, in headers of
/// their own or listed in one ("8, 8"). A sign, a second figure or anything else leaves it open where the body ends.
/// The body is read for the length that the first header opens with, so that a header that opens with an empty place
/// (",8") leaves it open too; an empty place after a length counts for nothing.
bool plainLength(const httplib::Request& request) {
    std::optional<std::string> agreed;
    for (std::size_t n = 0; n < request.get_header_value_count("Content-Length"); ++n) {
        std::istringstream header(request.get_header_value("Content-Length", n));
        bool opened = false;
        for (std::string listed; std::getline(header, listed, ',');) {
            const std::size_t first = listed.find_first_not_of(" \t"), last = listed.find_last_not_of(" \t");
            if (first == std::string::npos) {
                if (!opened)
                    return false;
                continue;
            }
            opened = true;
            const std::string length = listed.substr(first, last + 1 - first);
            if (!std::ranges::all_of(length, [](char c) { return c >= '0' && c <= '9'; }) || agreed.value_or(length) != length)
                return false;
            agreed = length;
        }
    }
    return agreed.has_value();
}

/// Compared in a time that does not tell how much of it was right.
bool carriesKey(const httplib::Request& request, const std::string& gameKey) {
    const std::string sent = request.get_header_value(GameKeyHeader);
    return sent.size() == gameKey.size() && sodium_memcmp(sent.data(), gameKey.data(), sent.size()) == 0;
}

} // namespace

std::unique_ptr<httplib::Server> makeListener(const Options& options, const std::string& gameKey) {
    std::unique_ptr<httplib::Server> listener;
    if (options.certificate.empty())
        listener = std::make_unique<Listener<httplib::Server>>();
    else
        listener = std::make_unique<Listener<httplib::SSLServer>>(options.certificate.c_str(), options.key.c_str());
    if (!listener->is_valid())
        throw std::runtime_error("cannot use the certificate " + options.certificate + " with the key " + options.key);

    listener->set_tcp_nodelay(true);
    // The default would let a second server share the port unnoticed.
    listener->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    // The cap holds only for a body whose real length is declared up front.
    listener->set_payload_max_length(MaxBodyBytes);
    listener->set_pre_routing_handler([gameKey](const httplib::Request& request, httplib::Response& response) {
        if (!gameKey.empty() && !carriesKey(request, gameKey)) {
            response.status = Forbidden;
            return httplib::Server::HandlerResponse::Handled;
        }
        if (plainLength(request) && !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding"))
            return httplib::Server::HandlerResponse::Unhandled;
        response.status = 400;
        return httplib::Server::HandlerResponse::Handled;
    });
    return listener;
}

} // namespace server
