#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Picture.h"
#include "heroes/HeroData.h"

#include <string>
#include <vector>

class EconomyManager;

// The hero roster: wins a random locked hero for a ticket, levels heroes for a bolt a level up
// to their maximum and says which heroes may still be unlocked or upgraded. The records are the
// catalogue's; this manager changes their live fields in place.
class HeroesManager : public Component {
public:
    void Init(std::vector<HeroData>& data, EconomyManager& economyManager);

    // The first hero with that id, or nullptr.
    HeroData* GetHeroData(int id) const;
    // The heroes in catalogue order.
    std::vector<HeroData>& GetHeroesData() const { return *_data; }
    // The locked heroes, in catalogue order.
    std::vector<HeroData*> HeroesForUnlockingData() const;
    std::vector<int> HeroesForUnlocking() const;
    // Ids of the unlocked heroes below their maximum level, in catalogue order.
    std::vector<int> HeroesForUpgrading() const;
    bool AreHeroesToUnlockLeft() const;
    bool AreHeroesToUpgrade() const;

    void UnlockHero(int id);
    // Pays one ticket and unlocks a locked hero picked uniformly; nullptr (nothing spent) when
    // there is no ticket or no locked hero.
    HeroData* UnlockRandomHero();
    bool CanUnlockHero() const;
    // Free levels, never past the maximum; a negative amount lowers the level.
    void AddLevels(int id, int amount);
    // One bolt for one level, whatever the hero or the level.
    void UpgradeHero(int id);
    bool CanLevelUpHero(int id) const;
    // Whether the hero lists that position type.
    bool CanTakePosition(int id, int positionId) const;

    const std::string& GetName(int id) const { return GetHeroData(id)->Name; }
    const Picture& CharacterImage(int id) const { return GetHeroData(id)->HeroImage; }
    bool IsUnlocked(int id) const { return GetHeroData(id)->Unlocked; }
    int Level(int id) const { return GetHeroData(id)->CurrentLevel; }
    int MaxLevel(int id) const { return GetHeroData(id)->MaxLevel; }

    Event<> OnHeroUnlocked;

private:
    std::vector<HeroData>* _data = nullptr;
    EconomyManager* _economyManager = nullptr;
};
