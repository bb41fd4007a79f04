#pragma once

#include "business/feature.h"
#include "business/kitchen/foods.h"

namespace business {

// The cooked food on the counter.
struct Stock : Feature<Stock> {
    FoodStock m_intFood{};
    std::array<SpritePtr, FoodCount> m_sprFood;

    void buildStock();
    // Adds or takes, within 0 and FullStock, and redraws.
    void changeFood(int food, int n);
    std::optional<int> trayFoodAt(Point point) const;
    void highlightFood(int trayFood);
    void flashFullStation(int station);

private:
    std::array<SpritePtr, FoodClassCount> m_sprWishTou;
    std::array<SpritePtr, StationCount> m_sprWishEx;
};

} // namespace business
