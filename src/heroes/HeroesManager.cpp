/*
 * Looks up and changes hero records in place, with EconomyManager deciding whether a ticket or
 * bolt can be paid. Init must come first, as everything else follows its pointers. Lookups by id
 * return pointers into the caller's vector, so those last only while it is not resized.
 */
#include "heroes/HeroesManager.h"

#include "core/EconomyManager.h"
#include "core/Resources.h"
#include "engine/Services.h"

#include <algorithm>

void HeroesManager::Init(std::vector<HeroData>& data, EconomyManager& economyManager) {
    _data = &data;
    _economyManager = &economyManager;
}

HeroData* HeroesManager::GetHeroData(int id) const {
    for (HeroData& hero : *_data) {
        if (hero.ID == id) {
            return &hero;
        }
    }
    return nullptr;
}

std::vector<HeroData*> HeroesManager::HeroesForUnlockingData() const {
    std::vector<HeroData*> heroes;
    for (HeroData& hero : *_data) {
        if (!hero.Unlocked) {
            heroes.push_back(&hero);
        }
    }
    return heroes;
}

std::vector<int> HeroesManager::HeroesForUnlocking() const {
    std::vector<int> ids;
    for (const HeroData& hero : *_data) {
        if (!hero.Unlocked) {
            ids.push_back(hero.ID);
        }
    }
    return ids;
}

std::vector<int> HeroesManager::HeroesForUpgrading() const {
    std::vector<int> ids;
    for (const HeroData& hero : *_data) {
        if (hero.Unlocked && hero.CurrentLevel < hero.MaxLevel) {
            ids.push_back(hero.ID);
        }
    }
    return ids;
}

bool HeroesManager::AreHeroesToUnlockLeft() const {
    return std::any_of(_data->begin(), _data->end(), [](const HeroData& hero) { return !hero.Unlocked; });
}

bool HeroesManager::AreHeroesToUpgrade() const {
    return std::any_of(_data->begin(), _data->end(), [](const HeroData& hero) {
        return hero.Unlocked && hero.CurrentLevel < hero.MaxLevel;
    });
}

void HeroesManager::UnlockHero(int id) {
    HeroData* hero = GetHeroData(id);
    if (hero == nullptr) {
        return;
    }
    hero->Unlocked = true;
    // Raised after the flag is set, so handlers already see the hero as unlocked. It fires again
    // if the hero was unlocked before.
    OnHeroUnlocked.Raise();
}

HeroData* HeroesManager::UnlockRandomHero() {
    // Passing this test guarantees at least one locked hero, so the ticket is not spent in vain
    // and the draw below has something to pick from.
    if (!CanUnlockHero()) {
        return nullptr;
    }
    _economyManager->SpendResources({0.0, 0.0, 0.0, 1.0});
    const std::vector<int> ids = HeroesForUnlocking();
    // The upper bound is exclusive: three locked heroes give an index from 0 to 2.
    const int id = ids[static_cast<std::size_t>(Services::Random().Range(0, static_cast<int>(ids.size())))];
    UnlockHero(id);
    return GetHeroData(id);
}

bool HeroesManager::CanUnlockHero() const {
    return _economyManager->CanAfford(Ticket, 1.0) && AreHeroesToUnlockLeft();
}

void HeroesManager::AddLevels(int id, int amount) {
    if (HeroData* hero = GetHeroData(id)) {
        // Level 48 plus 5 with a maximum of 50 stops at 50. Negative amounts have no lower limit
        // here.
        hero->CurrentLevel = std::min(hero->CurrentLevel + amount, hero->MaxLevel);
    }
}

void HeroesManager::UpgradeHero(int id) {
    // The first test also proves that the hero exists, which the unchecked dereference needs; the
    // level rises only once the bolt is paid.
    if (CanLevelUpHero(id) && _economyManager->SpendResourceIfPossible(Bolt, 1.0)) {
        ++GetHeroData(id)->CurrentLevel;
    }
}

bool HeroesManager::CanLevelUpHero(int id) const {
    const HeroData* hero = GetHeroData(id);
    return hero != nullptr && hero->CurrentLevel < hero->MaxLevel && _economyManager->CanAfford(Bolt, 1.0);
}

bool HeroesManager::CanTakePosition(int id, int positionId) const {
    const HeroData* hero = GetHeroData(id);
    // Despite its name, positionId is compared with position types: HeroTeamManager passes the
    // slot's type, not its index.
    return hero != nullptr && std::find(hero->PossiblePositions.begin(), hero->PossiblePositions.end(),
                                        positionId) != hero->PossiblePositions.end();
}
