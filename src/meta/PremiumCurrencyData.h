#pragma once

#include <vector>

// Gem prices of finishing a tier upgrade at once and of buying one generator level.
struct PremiumCurrencyData {
    std::vector<float> UpgradeTimerReductionTresholds;
    float UpgradeTimeReduction = 0.0f;
    double UpgradeGemsCost = 0.0;
    // Indexed by the generator's tier.
    std::vector<double> PointBuyGemsCost;
};
