/*
 * Logs each pair of kind and name once and queues it for takeMissing. One mutex guards both
 * containers. Taking empties the queue but not the set, so a name already taken stays silent.
 */
#include "engine/missing.h"

#include "engine/log.h"

#include <array>
#include <mutex>
#include <set>
#include <utility>

namespace {

// Indexed by the value of Missing, so the order must match the enum.
constexpr std::array KindNames{"sheet", "frame", "sound", "text", "glyph"};

std::mutex mutex;
std::set<std::string> everReported;
std::vector<std::string> notYetTaken;

} // namespace

void reportMissing(Missing kind, const std::string& name) {
    const std::string report = fmt::format("{} {}", KindNames.at(static_cast<std::size_t>(kind)), name);
    const std::scoped_lock lock(mutex);
    if (!everReported.insert(report).second)
        return;
    logWarning("Missing {}", report);
    notYetTaken.push_back(report);
}

std::vector<std::string> takeMissing() {
    const std::scoped_lock lock(mutex);
    return std::exchange(notYetTaken, {});
}
