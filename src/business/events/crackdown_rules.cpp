/*
 * Lays out the crackdown board and grades a drop by its timing. positionCdPlay repeats random
 * scatters until one fits and otherwise takes the fixed rows, so the caller gets a deal in every
 * case. No state lasts between calls, and chance comes in only through draw.
 */
#include "business/events/crackdown_rules.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace business {
namespace {

constexpr int RightmostX = 1525;
constexpr int HighestY = 777;
constexpr int ProductMargin = 150;
constexpr int DrawsPerProduct = 200;
constexpr int DealAttempts = 50;
constexpr int ReactionTicks = 2;

// Earlier products can leave no gap for a later one; then the deal has failed.
std::optional<CrackdownDeal> scatter(Size boxSize, const std::function<int(int, int)>& draw) {
    CrackdownDeal deal{.box = {draw(0, RightmostX), draw(0, HighestY)}, .products = {}};
    // The box is entered first, so products avoid it as well as each other.
    std::vector<Rect> taken{{deal.box, boxSize}};
    for (Point& product : deal.products) {
        const auto overlaps = [&](const Rect& other) { return other.overlaps({product, ProductSize}); };
        int draws = 0;
        do {
            // A product gets 200 draws; the next pass gives up the whole scatter, as earlier
            // places are not revised.
            if (++draws > DrawsPerProduct)
                return std::nullopt;
            product = {draw(ProductMargin, RightmostX), draw(ProductMargin, HighestY)};
        } while (std::ranges::any_of(taken, overlaps));
        taken.emplace_back(product, ProductSize);
    }
    return deal;
}

} // namespace

CrackdownDeal dealInRows() {
    CrackdownDeal deal{.box = {ProductMargin, 530}, .products = {}};
    // Product 5 has colour 2 and is odd, so it lands at 600 + 540 = 1140 and 440 + 260 = 700.
    // Steps of 270 and 260 leave gaps between goods 215 wide and high.
    for (int product = 0; product < ProductCount; ++product)
        deal.products[product] = {600 + 270 * productColor(product), 440 + 260 * (product % 2)};
    return deal;
}

CrackdownDeal positionCdPlay(Size boxSize, const std::function<int(int, int)>& draw) {
    for (int attempt = 0; attempt < DealAttempts; ++attempt)
        if (const auto deal = scatter(boxSize, draw))
            return *deal;
    return dealInRows();
}

BoxResult judgeDrop(int openTicks, int perfectTicks, int niceTicks) {
    // With limits 10 and 20, ticks 3 to 10 are Perfect and 11 to 20 Nice; 2 and 21 give None.
    if (openTicks <= ReactionTicks || openTicks > niceTicks)
        return BoxResult::None;
    return openTicks <= perfectTicks ? BoxResult::Perfect : BoxResult::Nice;
}

} // namespace business
