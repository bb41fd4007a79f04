#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

/// A form post.
struct HttpRequest {
    std::string url;
    std::string body;
    std::vector<std::string> headers{}; // more lines, such as "Name: value"

    /// The address from the first slash after the host on.
    std::string_view path() const;
};

struct HttpResponse {
    int status = 0; // 0 when no whole reply arrived
    std::string body{};
    std::string error{}; // why not

    bool succeeded() const { return status >= 200 && status <= 299; }
};

/// Carries out one request on the worker thread, and gives up soon after `abandoned` is set.
using HttpTransport = std::function<HttpResponse(const HttpRequest&, const std::atomic<bool>& abandoned)>;

struct HttpLimits {
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(10);
    std::chrono::milliseconds timeout = std::chrono::seconds(20);
    std::size_t maxReplyBytes = 1 << 20;
    std::string trustedCertificates{}; // a PEM file; empty for the system's
};

/// The real network. Certificates are verified, and plain http goes to loopback addresses only.
HttpTransport networkTransport(HttpLimits limits = {});
/// Whether the real network would send anything to this address.
bool reachableAddress(const std::string& url);

/// Sends requests one after another on a worker thread; completions run on the main thread in the same order.
class Http {
public:
    using Completion = std::function<void(const HttpResponse&)>;
    using Observer = std::function<void(const HttpRequest&)>;

    Http();
    ~Http();

    void post(HttpRequest request, Completion completion = {});

    /// Applies to the requests posted from now on.
    void setTransport(HttpTransport transport);
    /// Sees each request as it is posted, on the main thread.
    void setObserver(Observer observer);

    /// Waits until every request has been answered and its completion is posted to the main thread.
    void waitIdle();
    /// For the exit: waits at most so long, then abandons the rest. True when everything went out.
    bool drain(std::chrono::milliseconds timeout = std::chrono::seconds(5));

private:
    struct Job {
        HttpRequest request;
        Completion completion;
        HttpTransport transport;
    };

    void work();

    HttpTransport m_transport;
    Observer m_observer;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_queue; // the front job stays until it is answered
    bool m_stopping = false;
    std::atomic<bool> m_abandoned = false;
    std::thread m_worker; // started by the first request
};

Http& http();
