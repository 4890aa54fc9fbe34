#pragma once

#include "core/AddResourceEvent.h"
#include "engine/Component.h"
#include "meta/AchivementData.h"
#include "meta/AchivementType.h"

#include <map>
#include <optional>
#include <vector>

class DataProvider;
class EconomyManager;
class EventsListener;
class PlayerManager;

// Long-running counters with a ladder of goals. Hears the game's events through the event hub,
// counts points for every achievement of the matching kind (hidden ones too) and pays the bolts
// of each step the player collects. An achievement whose last authored step has been collected
// is complete: it keeps counting but offers nothing more.
class AchivementsManager : public Component {
public:
    void Init(DataProvider& dataProvider, EconomyManager& economyManager, EventsListener& eventsListener,
              PlayerManager& playerManager);

    // The first achievement with that id, or nullptr.
    AchivementData* GetAchivement(int id) const;
    int AchivementsAmount() const { return static_cast<int>(_data->size()); }
    bool CanCollect(int id) const;
    void CollectAchivement(int id);
    // The player's level has reached the achievement's.
    bool CanShow(int id) const;
    bool AnyAchivementToCollect() const;

    // The points the current step asks for, or nothing once every authored step is collected.
    static std::optional<double> CurrentGoal(const AchivementData& data);
    // The bolts the current step pays, or nothing once every authored step is collected.
    static std::optional<double> CurrentReward(const AchivementData& data);

private:
    void SetCollections();
    void SubscribeToEvents();
    void AddPoints(AchivementType type, double points, std::optional<int> typeIndex = std::nullopt);

    void CharacterUnlocked() { AddPoints(AchivementType::Character, 1.0); }
    void ChestOpen() { AddPoints(AchivementType::Chest, 1.0); }
    void CollectibleCollect() { AddPoints(AchivementType::Collectible, 1.0); }
    // Daily rewards and player levels have no achievements of their own.
    void DailyRewardCollect() {}
    void GeneratorLevelUp(int index) { AddPoints(AchivementType::Generator, 1.0, index); }
    void PlayerLevelUp(int level) { (void)level; }
    void QuestCompleted() { AddPoints(AchivementType::Quest, 1.0); }
    void ResourceAdded(const AddResourceEvent& resourceEvent) {
        AddPoints(AchivementType::Resource, resourceEvent.Amount, resourceEvent.ResourceIndex);
    }

    std::vector<AchivementData>* _data = nullptr;
    EconomyManager* _economyManager = nullptr;
    EventsListener* _eventsListener = nullptr;
    PlayerManager* _playerManager = nullptr;
    std::map<AchivementType, std::vector<AchivementData*>> dataDictionary;
};
