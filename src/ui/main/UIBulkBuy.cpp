/*
 * Works out how many levels one press buys and what they cost, then buys them. PlanFor limits the
 * chosen mode to the levels left before the next tier and has Priced total the gold and bolts; Buy
 * follows that plan one level at a time. The mode is static, so one choice applies to every
 * generator.
 */
#include "ui/main/UIBulkBuy.h"

#include "core/Resources.h"
#include "ui/framework/UIEconomyController.h"
#include "ui/framework/UIGeneratorsController.h"

#include <algorithm>

namespace {

// A generator past its last tier has no threshold: "max" then stops at this many levels.
constexpr int MaxLevelsAtOnce = 100;

} // namespace

UIBulkBuy::Mode UIBulkBuy::_mode = UIBulkBuy::Mode::One;

std::string UIBulkBuy::Caption(Mode mode) {
    switch (mode) {
    case Mode::One:
        return "x1";
    case Mode::Ten:
        return "x10";
    case Mode::NextTier:
        return "To tier";
    case Mode::Max:
        return "Max";
    }
    return "";
}

UIBulkBuy::Plan UIBulkBuy::Priced(int id, int levels) {
    const UIGeneratorsController& generators = *UIGeneratorsController::Instance;
    Plan plan;
    plan.Levels = levels;
    plan.Gold = generators.GetUpgradeCostForLevels(id, Gold, levels);
    plan.Bolts = generators.GetUpgradeCostForLevels(id, Bolt, levels);
    const UIEconomyController* economy = UIEconomyController::Instance;
    // Both balances must cover their totals; zero levels or a missing economy controller count as
    // not affordable.
    plan.Affordable = levels > 0 && economy != nullptr && economy->Resource(Gold) >= plan.Gold &&
                      economy->Resource(Bolt) >= plan.Bolts;
    return plan;
}

UIBulkBuy::Plan UIBulkBuy::PlanFor(int id) {
    return PlanFor(id, _mode);
}

UIBulkBuy::Plan UIBulkBuy::PlanFor(int id, Mode mode) {
    const UIGeneratorsController& generators = *UIGeneratorsController::Instance;
    const int toNext = generators.LevelsToNextTier(id);
    // Levels left before the tier upgrade takes over from buying.
    const int left = toNext > 0 ? toNext - generators.ProgressToNextTier(id) : MaxLevelsAtOnce;
    // The threshold is reached, so the plan is empty. With a threshold of 25 and progress 18, left
    // would be 7 and x10 would plan 7 levels.
    if (left <= 0) {
        return Plan{};
    }
    switch (mode) {
    case Mode::One:
        return Priced(id, 1);
    case Mode::Ten:
        return Priced(id, std::min(10, left));
    case Mode::NextTier:
        return Priced(id, left);
    case Mode::Max: {
        // The price of n levels grows with n: the most that can be paid for is found by halving.
        int low = 0;
        int high = left;
        while (low < high) {
            // Rounding up keeps the search moving: at low 1 and high 2, rounding down would test 1
            // forever. With 7 left and money for 4, it tests 4, 6 and 5, then settles on 4.
            const int middle = (low + high + 1) / 2;
            if (Priced(id, middle).Affordable) {
                low = middle;
            } else {
                high = middle - 1;
            }
        }
        // When not even one level can be paid for, its price is still returned, with Affordable
        // false.
        return Priced(id, std::max(low, 1));
    }
    }
    return Plan{};
}

int UIBulkBuy::Buy(int id) {
    UIGeneratorsController& generators = *UIGeneratorsController::Instance;
    const Plan plan = PlanFor(id);
    int bought = 0;
    // Both conditions are asked again before each level because every purchase changes them.
    while (bought < plan.Levels && generators.CanBuyLevelUp(id) && !generators.CanUpgrade(id)) {
        generators.LevelUp(id);
        ++bought;
    }
    return bought;
}
