/*
 * Serves the panels with generator state and passes their commands to the generators manager. Most
 * methods hand the call straight on, but the storage queries and the multi-level price are worked
 * out here from the GeneratorData record that GetDataForID returns. In the other direction, the
 * manager's generated and unlocked events are raised again with the same id. Awake has to find the
 * manager before anything else is called.
 */
#include "ui/framework/UIGeneratorsController.h"

#include "engine/World.h"
#include "generators/GeneratorsManager.h"

UIGeneratorsController* UIGeneratorsController::Instance = nullptr;

void UIGeneratorsController::Awake() {
    _manager = world().FindObjectOfType<GeneratorsManager>();
    _generatedToken = _manager->OnGenerated.Subscribe([this](int id) { CallGenerated(id); });
    _unlockedToken = _manager->OnUnlocked.Subscribe([this](int id) { CallUnlocked(id); });
    // Set after the lookup and the subscriptions, so code that finds Instance filled gets a facade
    // that is already wired.
    Instance = this;
}

void UIGeneratorsController::OnDestroy() {
    _manager->OnGenerated.Unsubscribe(_generatedToken);
    _manager->OnUnlocked.Unsubscribe(_unlockedToken);
    if (Instance == this) {
        Instance = nullptr;
    }
}

// The method is const but the record it points to is not, so a caller can change the generator's
// live data through it.
GeneratorData* UIGeneratorsController::GetDataForID(int id) const {
    return _manager->GetGeneratorData(id);
}
const std::string& UIGeneratorsController::Name(int id) const {
    return _manager->GetName(id);
}
const Picture& UIGeneratorsController::GeneratorImage(int id) const {
    return _manager->GeneratorImage(id);
}
int UIGeneratorsController::GeneratorLevel(int id) const {
    return _manager->GetLevel(id);
}
int UIGeneratorsController::GeneratorTier(int id) const {
    return _manager->GetTier(id);
}
bool UIGeneratorsController::IsUnlocked(int id) const {
    return _manager->IsUnlocked(id);
}
bool UIGeneratorsController::IsBeingUpgraded(int id) const {
    return _manager->IsBeingUpgraded(id);
}
// Levels and upgrades are separate actions: this check belongs with LevelUp, while CanUpgrade
// belongs with UpgradeGenerator.
bool UIGeneratorsController::CanBuyLevelUp(int id) const {
    return _manager->CanBuyLevel(id);
}
bool UIGeneratorsController::CanUpgrade(int id) const {
    return _manager->CanBeUpgraded(id);
}
void UIGeneratorsController::LevelUp(int id) {
    _manager->LevelUp(id);
}
void UIGeneratorsController::UpgradeGenerator(int id) {
    _manager->UpgradeGenerator(id);
}
void UIGeneratorsController::Tapped(int id) {
    _manager->Tapped(id);
}
void UIGeneratorsController::CollectFromGenerator(int id) {
    _manager->CollectFromGenerator(id);
}
// Reports one resource only: the lowest index with a positive base rate. With rates {0, 0, 5, 2}
// the result is 2, and the resource at index 3 is not mentioned. The id must have a record,
// because the pointer is dereferenced untested.
int UIGeneratorsController::StoredResourceIndex(int id) const {
    const GeneratorData& data = *GetDataForID(id);
    if (!data.StoreGeneratedAmount) {
        return -1;
    }
    for (std::size_t r = 0; r < data.BaseResourceGeneration.size(); ++r) {
        if (data.BaseResourceGeneration[r] > 0.0) {
            return static_cast<int>(r);
        }
    }
    // A storing generator with no positive base rate also ends here, so -1 does not prove that it
    // pays at once.
    return -1;
}
double UIGeneratorsController::StoredResource(int id, int resourceId) const {
    const GeneratorData& data = *GetDataForID(id);
    // A negative id turns into a huge unsigned value and fails the bounds test. The -1 from
    // StoredResourceIndex can therefore be passed in directly and gives 0.0.
    const auto index = static_cast<std::size_t>(resourceId);
    return index < data.StoredResources.size() ? data.StoredResources[index] : 0.0;
}
bool UIGeneratorsController::StorageFull(int id, int resourceId) const {
    const GeneratorData& data = *GetDataForID(id);
    const auto index = static_cast<std::size_t>(resourceId);
    // Both lists are checked before the record is asked, since they may differ in length; a
    // resource missing from either one counts as not full.
    return index < data.StoredResources.size() && index < data.BaseResourceStorage.size() &&
           data.StorageFull(resourceId);
}
double UIGeneratorsController::GetUpgradeCostForLevels(int id, int resourceId, int count) const {
    // The record prices all resources for the whole batch at once, and one entry is picked from
    // that temporary list. A panel showing several resources repeats the calculation for each.
    const std::vector<double> total = GetDataForID(id)->UpgradeCostForLevels(count);
    const auto index = static_cast<std::size_t>(resourceId);
    // A resource outside the list costs nothing, so an index of 3 against a list of three prices
    // gives 0.0.
    return index < total.size() ? total[index] : 0.0;
}
void UIGeneratorsController::CollectAllGenerators() {
    _manager->CollectAllGenerators();
}
// The level is the caller's choice and need not be the current one, which lets a panel compare the
// rate now with the rate at a later level.
double UIGeneratorsController::MoneyPerSecond(int id, int resourceId, int level) const {
    return _manager->ResourcePerSecondForLevel(id, resourceId, level);
}
double UIGeneratorsController::MoneyPerSecondAfterUpgrade(int id, int resourceId) const {
    return _manager->ResourcePerSecondAfterUpgrade(id, resourceId);
}
double UIGeneratorsController::MoneyStorage(int id, int resourceId, int level) const {
    return _manager->GetResourceStorage(id, resourceId, level);
}
double UIGeneratorsController::ResourcePerSecondFromRunningGenerators(int resourceId) const {
    return _manager->ResourcePerSecondFromRunningGenerators(resourceId);
}
int UIGeneratorsController::ProgressToNextTier(int id) const {
    return _manager->GetProgressToNextTier(id);
}
int UIGeneratorsController::LevelsToNextTier(int id) const {
    return _manager->GetLevelsToNextTier(id);
}
// Asks for the manager's level-up cost; for several levels together use GetUpgradeCostForLevels.
double UIGeneratorsController::GetUpgradeCost(int id, int resourceId) const {
    return _manager->GetLevelUpResourceCost(id, resourceId);
}
float UIGeneratorsController::UpgradeProgress(int id) const {
    return _manager->GetUpgradeProgress(id);
}
float UIGeneratorsController::GetUpgradeTimeLeft(int id) const {
    return _manager->GetUpgradeTimeLeft(id);
}
double UIGeneratorsController::GetExpPerUpgrade(int id) const {
    return _manager->GetExpPerUpgrade(id);
}
void UIGeneratorsController::AddTicksToAllGenerators(int amount, bool onlyToGenerators) {
    _manager->AddTicksToAllGenerators(amount, onlyToGenerators);
}
// Same path as AddTicksToAllGenerators, with the onlyToGenerators flag fixed to false.
void UIGeneratorsController::DebugTicks(int amount) {
    _manager->AddTicksToAllGenerators(amount, false);
}
const TimeAwayEarnings& UIGeneratorsController::GetTimeAwayEarnings() const {
    return _manager->GetTimeAwayEarnings();
}
void UIGeneratorsController::TimeAwayGreeted(int serial) {
    _manager->TimeAwayGreeted(serial);
}
