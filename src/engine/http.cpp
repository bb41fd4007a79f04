/*
 * Queues form posts and runs them one at a time on a worker thread, which starts with the first
 * post. The front job stays in the queue while its transport runs, so an empty queue means that
 * everything was answered and its completion handed to the director. One mutex guards the queue,
 * and one condition variable signals both new work and progress.
 */
#include "engine/http.h"

#include "engine/director.h"

std::string_view HttpRequest::path() const {
    const auto scheme = url.find("://");
    const auto slash = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return slash == std::string::npos ? std::string_view() : std::string_view(url).substr(slash);
}

Http::Http() : m_transport(networkTransport()) {
    director(); // The worker posts to it until the end, so it has to be the older of the two.
}

Http::~Http() {
    {
        const std::lock_guard lock(m_mutex);
        // m_stopping ends the loop, while m_abandoned tells a transport in progress to give up, so
        // that the join below need not wait for a full timeout. Jobs still queued are dropped
        // without a completion.
        m_stopping = m_abandoned = true;
    }
    m_changed.notify_all();
    if (m_worker.joinable())
        m_worker.join();
}

void Http::post(HttpRequest request, Completion completion) {
    if (m_observer)
        m_observer(request);
    {
        const std::lock_guard lock(m_mutex);
        // The job carries its own copy of the transport, so setTransport does not affect requests
        // already queued.
        m_queue.push_back({std::move(request), std::move(completion), m_transport});
    }
    m_changed.notify_all();
    if (!m_worker.joinable())
        m_worker = std::thread(&Http::work, this);
}

void Http::setTransport(HttpTransport transport) {
    m_transport = std::move(transport);
}
void Http::setObserver(Observer observer) {
    m_observer = std::move(observer);
}

void Http::waitIdle() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_queue.empty(); });
}

bool Http::drain(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    const bool drained = m_changed.wait_for(lock, timeout, [this] { return m_queue.empty(); });
    // After a timeout the worker answers the remaining jobs with "abandoned", then clears the flag
    // once the queue is empty.
    m_abandoned = !drained;
    return drained;
}

void Http::work() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping)
            return;

        Job& job = m_queue.front(); // stays valid while others are appended
        // Unlocked, so that post() is not held up by a slow transport.
        lock.unlock();
        HttpResponse response = m_abandoned ? HttpResponse{.error = "abandoned"} : job.transport(job.request, m_abandoned);
        if (job.completion)
            director().post([completion = std::move(job.completion), response = std::move(response)] { completion(response); });
        lock.lock();

        m_queue.pop_front();
        if (m_queue.empty())
            m_abandoned = false;
        m_changed.notify_all();
    }
}

Http& http() {
    static Http instance;
    return instance;
}
