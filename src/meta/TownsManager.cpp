/*
 * Trades the current town for a lasting bonus. The bonus and the town count live in NewTownData,
 * and the answers are computed from them and the player's current level at each call. Init must
 * run before the other methods.
 */
#include "meta/TownsManager.h"

#include "engine/Services.h"
#include "generators/GeneratorsManager.h"
#include "generators/PlayerManager.h"
#include "meta/NewTownData.h"
#include "persistence/PersistencyManager.h"
#include "rewards/AnalyticsManager.h"

#include <algorithm>
#include <limits>

void TownsManager::Init(NewTownData& data, PlayerManager& playerManager, GeneratorsManager& generatorsManager,
                        PersistencyManager& persistencyManager, AnalyticsManager& analyticsManager) {
    _data = &data;
    _playerManager = &playerManager;
    _generatorsManager = &generatorsManager;
    _persistencyManager = &persistencyManager;
    _analyticsManager = &analyticsManager;
    _generatorsManager->SetTownBonus(_data->TownBonus);
}

int TownsManager::NewTownLevel() const {
    return _data->UnlockedOnLevel;
}

bool TownsManager::IsNewTownOffered() const {
    return _playerManager->GetLevel() >= NewTownLevel();
}

bool TownsManager::CanFoundNewTown() const {
    // The comparison is strict, so a level that adds 0 to the bonus does not allow founding even
    // when the town is offered.
    return IsNewTownOffered() && BonusIfFoundedNow() > TownBonus();
}

void TownsManager::FoundNewTown() {
    if (!CanFoundNewTown()) {
        return;
    }
    // Worked out before the reset, because StartNewTown puts the player's level back to its
    // new-game value and the bonus depends on the level reached.
    const double bonus = BonusIfFoundedNow();
    _persistencyManager->StartNewTown();
    // The cap sits one below the largest int before 1 is added, so a count already at the maximum
    // stays there instead of overflowing.
    _data->TownsFounded = std::min(_data->TownsFounded, std::numeric_limits<int>::max() - 1) + 1;
    _data->TownBonus = bonus;
    _generatorsManager->TownStartedOver(bonus);
    _analyticsManager->LogNewTownEvent(_data->TownsFounded, bonus);
    // Saved at once: a game that ends now starts again in the new town, never half way.
    _persistencyManager->SaveGame(Services::Clock().Now());
    if (OnNewTownFounded.HasSubscribers()) {
        OnNewTownFounded.Raise(bonus);
    }
}

int TownsManager::TownsFounded() const {
    return _data->TownsFounded;
}

double TownsManager::TownBonus() const {
    return _data->TownBonus;
}

double TownsManager::BonusIfFoundedNow() const {
    return TownBonus() + BonusForLevel(_playerManager->GetLevel());
}

double TownsManager::BonusIfFoundedAtNextLevel() const {
    const int next = std::min(_playerManager->GetLevel() + 1, _playerManager->MaxLevel());
    return TownBonus() + BonusForLevel(next);
}

double TownsManager::BonusForLevel(int level) const {
    return _data->BonusForLevel(level);
}
