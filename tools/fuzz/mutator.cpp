// libFuzzer's entry points, and the mutation that it lacks: new values in a text that stays well-formed.
#include "fuzz/fuzz.h"

#include "engine/log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <random>

// Provided by libFuzzer: changes the bytes in place and returns their new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Random = std::minstd_rand;

std::string anyNumber(Random& random) {
    constexpr std::array Edges{"-1",         "-2147483648", "-2147483647",         "2147483647",
                               "2147483646", "2147483000",  "9223372036854775807", "-9223372036854775808",
                               "4294967296", "1073741824",  "-1073741824",         "1e300",
                               "0.5",        "nan"};
    // Two cases in eight give an edge value and three give 0 to 3, as small numbers often select a
    // kind or a switch.
    switch (random() % 8) {
    case 0:
    case 1: return Edges[random() % Edges.size()];
    // The engine gives 31 bits. Doubling brings them up to the sign bit, so negative numbers occur
    // too, and the shift by 0 to 30 spreads the magnitudes.
    case 2: return std::to_string(static_cast<int>(random() * 2) >> random() % 31);
    case 3: return std::to_string(random() % 130);
    case 4: return std::to_string(random() % 19);
    default: return std::to_string(random() % 4);
    }
}

// Replaces about one value in `rarity`. A value is a number after '=', ':' or ':"'.
std::string withOtherNumbers(std::string_view text, unsigned rarity, Random& random) {
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find_first_not_of("-0123456789", at), text.size());
        // The text written so far is checked, so only a number's first character can start a
        // replacement: in "=12" either 12 is replaced whole or both digits are kept.
        const bool value = result.ends_with('=') || result.ends_with(':') || result.ends_with(":\"");
        if (end > at && value && random() % rarity == 0) {
            result += anyNumber(random);
            at = end;
        } else {
            result += text[at++];
        }
    }
    return result;
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    Random random(seed);
    std::string text(data, data + size);
    // Short inputs, and about one in twenty of the others, start afresh from a sample. Half of the
    // rest go to libFuzzer's own mutation.
    if (size < 16 || random() % 20 == 0)
        text = fuzz::sample(random());
    else if (random() % 2 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    // The rarity is 1, 2, 4, 8, 16 or 32; at 1 each value found is replaced.
    text = withOtherNumbers(text, 1U << random() % 6, random);
    return text.copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    setLogLevel(LogLevel::Off);
    fuzz::test({reinterpret_cast<const char*>(data), size});
    return 0;
}

void fuzz::require(bool holds, std::string_view promise) {
    if (holds)
        return;
    fmt::print(stderr, "Broken promise: {}\n", promise);
    // Aborting makes libFuzzer report the input as a crash and keep it.
    std::abort();
}
