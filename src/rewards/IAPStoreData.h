#pragma once

#include "persistence/JsonDateTime.h"

#include <vector>

inline constexpr int ChestLevelCount = 3;

// The store: real-money products by product id, the chests owned by chest level, gem prices of
// chests, and the promotion cycle.
struct IAPStoreData {
    std::vector<float> PremiumPrices;
    std::vector<double> PremiumAmounts;
    std::vector<int> CardsChests = std::vector<int>(ChestLevelCount, 0);
    std::vector<double> ChestsPrices;
    int ChestsPackAmount = 0;
    double ChestsPackPrice = 0.0;
    JsonDateTime LastTimePromoWasProposed;
    bool PromoDisplayed = false;
};
