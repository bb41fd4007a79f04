#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Background threads that take jobs in order. Jobs still waiting at destruction are dropped.
class Workers {
public:
    explicit Workers(int threads);

    void add(std::function<void()> job);

private:
    void work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::jthread> m_threads;
};
