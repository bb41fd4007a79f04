/*
 * Draws from two separate Mersenne Twister generators, so using one does not shift the sequence of
 * the other.
 */
#include "engine/random.h"

#include <algorithm>
#include <random>

namespace {

struct Sources {
    std::mt19937 shared{std::random_device{}()};
    std::mt19937 system{std::random_device{}()};
};

Sources& sources() {
    static Sources instance;
    return instance;
}

} // namespace

int randomInt(int low, int high) {
    return std::uniform_int_distribution(std::min(low, high), std::max(low, high))(sources().shared);
}

int systemRandom() {
    // Dropping the lowest of 32 bits leaves 31, which fit a non-negative int.
    return static_cast<int>(sources().system() >> 1);
}

void seedRandom(std::uint32_t seed) {
    sources().shared.seed(seed);
    sources().system.seed(~seed);
}
