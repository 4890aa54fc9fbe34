#include "app/AutoPlayer.h"

#include "core/EconomyManager.h"
#include "core/Resources.h"
#include "core/TextFormatter.h"
#include "engine/World.h"
#include "generators/GeneratorsManager.h"
#include "generators/PlayerManager.h"
#include "generators/UpgradesManager.h"

#include <limits>

namespace {
constexpr float SecondsBetweenActions = 0.5f;
// A player taps buy a few times per visit, not hundreds.
constexpr int MaxLevelsPerAction = 5;
} // namespace

void AutoPlayer::Init(EconomyManager& economy, PlayerManager& player, GeneratorsManager& generators,
                      UpgradesManager& upgrades, std::ostream* log) {
    _economy = &economy;
    _player = &player;
    _generators = &generators;
    _upgrades = &upgrades;
    _log = log;
    for (const int id : generators.UnlockedGenerators()) {
        if (generators.GetTier(id) > 0) {
            _built.insert(id);
        }
    }
    _player->OnLeveledUp.Subscribe([this](int level) { Note("player level " + std::to_string(level)); });
    _generators->OnUnlocked.Subscribe([this](int id) { Note("unlocked " + _generators->GetName(id)); });
}

void AutoPlayer::Update(float deltaTime) {
    if (_player == nullptr) {
        return;
    }
    _sinceLastAction += deltaTime;
    if (_sinceLastAction < SecondsBetweenActions) {
        return;
    }
    _sinceLastAction = 0.0f;
    Act();
}

void AutoPlayer::Act() {
    NoteBuiltGenerators();
    _player->TryLevelUp();
    StartUpgrades();
    _generators->CollectAllGenerators();
    BuyGlobalUpgrades();
    for (int i = 0; i < MaxLevelsPerAction && BuyCheapestLevel(); ++i) {
    }
}

void AutoPlayer::StartUpgrades() {
    for (const int id : _generators->UnlockedGenerators()) {
        if (!_generators->IsBeingUpgraded(id) && _generators->CanBeUpgraded(id)) {
            _generators->UpgradeGenerator(id);
        }
    }
}

bool AutoPlayer::BuyCheapestLevel() {
    int cheapest = -1;
    double cheapestGold = std::numeric_limits<double>::infinity();
    for (const int id : _generators->UnlockedGenerators()) {
        // A building still under construction has nothing to buy yet.
        if (_generators->GetTier(id) == 0 || !_generators->CanBuyLevel(id)) {
            continue;
        }
        const double gold = _generators->GetLevelUpResourceCost(id, Gold);
        if (gold < cheapestGold) {
            cheapestGold = gold;
            cheapest = id;
        }
    }
    if (cheapest < 0) {
        return false;
    }
    _generators->LevelUp(cheapest);
    if (++_levelsBought == 1) {
        Note("first level bought (" + _generators->GetName(cheapest) + ")");
    }
    return true;
}

void AutoPlayer::BuyGlobalUpgrades() {
    for (int id = 0; id < _upgrades->UpgradesAmount(); ++id) {
        if (_upgrades->CanShow(id) && _upgrades->CanUpgrade(id)) {
            _upgrades->Upgrade(id);
            Note("bought " + _upgrades->UpgradeTitle(id));
        }
    }
}

void AutoPlayer::NoteBuiltGenerators() {
    for (const int id : _generators->UnlockedGenerators()) {
        if (_generators->GetTier(id) > 0 && _built.insert(id).second) {
            Note("built " + _generators->GetName(id));
        }
    }
}

void AutoPlayer::Note(const std::string& text) {
    _milestones.push_back(Milestone{world().Time(), text});
    if (_log != nullptr) {
        *_log << "[" << TextFormatter::ToTime(static_cast<float>(world().Time()), true) << "] " << text
              << "\n";
    }
}
