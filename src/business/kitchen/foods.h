#pragma once

#include "core/codes.h"

#include <algorithm>
#include <array>
#include <optional>

namespace business {

enum Food { FOOD_FISH_CAKE, FOOD_FILEFISH, FOOD_TTEOKBOKKI, FOOD_DUMPLING, FOOD_GIMMARI, FOOD_SHRIMP };

inline constexpr int FoodCount = 6;
inline constexpr int TrayFoodCount = 5; // all but the fish cake, which is eaten at the counter
inline constexpr int StationCount = 4;
inline constexpr int Fryer = 3; // the station that cooks the three fried foods together
inline constexpr int FullStock = 10;
inline constexpr int OpeningStock = 8;

using FoodStock = std::array<int, FoodCount>;

// Also the food's price category.
constexpr int stationOf(int food) {
    return std::min(food, Fryer);
}

// Filefish, tteokbokki and fried food: the groups in which tray foods are animated and counted for the results.
inline constexpr int FoodClassCount = 3;
using FoodTally = std::array<int, FoodClassCount>;
constexpr int classOf(int trayFood) {
    return stationOf(trayFood) - 1;
}

constexpr bool stationFull(const FoodStock& stock, int station) {
    for (int food = 0; food < FoodCount; ++food)
        if (stationOf(food) == station && stock[food] < FullStock)
            return false;
    return true;
}

// Cook-all goes round the stations, passing over the full ones; it begins as if it came from the fryer.
constexpr std::optional<int> nextStation(const FoodStock& stock, int previous = Fryer) {
    for (int step = 1; step <= StationCount; ++step)
        if (const int station = (previous + step) % StationCount; !stationFull(stock, station))
            return station;
    return std::nullopt;
}

enum Box { BOX_EAT_IN, BOX_TAKE_OUT };

// A box of food: what the mother is filling, or what a customer asks for.
struct StuBoxfood {
    Box boxWish = BOX_EAT_IN;
    int length = 0;
    std::array<int, TrayFoodCount> foodNum{}; // [food - 1]

    constexpr int count(int food) const { return foodNum[food - 1]; }
    constexpr void add(int food, int n = 1) {
        foodNum[food - 1] += n;
        length += n;
    }
    constexpr bool matches(const StuBoxfood& other) const { return boxWish == other.boxWish && foodNum == other.foodNum; }
    constexpr void addTo(FoodTally& tally) const {
        for (int food = FOOD_FILEFISH; food < FoodCount; ++food)
            tally[classOf(food)] += count(food);
    }
};

} // namespace business
