/*
 * Queues troubles to tell the player and shows them one card at a time, in the order they came.
 * The mutex guards the queue, but advance uses the shown card without it, so showNext, advance and
 * clear belong on one thread.
 */
#include "platform/host/notices.h"

#include <algorithm>

void Notices::tell(Store::Trouble trouble) {
    const std::scoped_lock lock(m_untoldMutex);
    // Saves that keep failing for one reason are told of once until she has read it.
    const auto same = [&trouble](const Store::Trouble& told) {
        return told.kind == trouble.kind && told.detail == trouble.detail;
    };
    if (std::ranges::none_of(m_untold, same))
        m_untold.push_back(std::move(trouble));
}

void Notices::showNext() {
    const std::scoped_lock lock(m_untoldMutex);
    if (m_shown || m_untold.empty())
        return;
    // Popped only after the card is built, because the card is made from a reference to the front
    // element.
    m_shown.emplace(m_untold.front());
    m_untold.pop_front();
}

void Notices::advance() {
    if (!m_shown)
        return;
    m_shown->advance();
    if (m_shown->finished())
        m_shown.reset();
}

void Notices::clear() {
    const std::scoped_lock lock(m_untoldMutex);
    m_untold.clear();
    m_shown.reset();
}

Notices& notices() {
    static Notices instance;
    return instance;
}
