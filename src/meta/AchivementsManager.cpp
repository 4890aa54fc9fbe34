/*
 * Turns game events into points on the achievement records and pays bolts when a reached step is
 * collected. Init groups pointers to the records by type, then subscribes its handlers on the
 * event hub, which has to happen before the hub's own Init passes its lists on. Events run through
 * AddPoints into CurrentPoints, while collecting moves Level and CollectedIndex. Goals and rewards
 * are worked out from Level on demand. The grouped pointers lead into the data provider's vector,
 * so it must not reallocate after Init.
 */
#include "meta/AchivementsManager.h"

#include "core/DataProvider.h"
#include "core/EconomyManager.h"
#include "core/Resources.h"
#include "generators/PlayerManager.h"
#include "meta/EventsListener.h"

#include <algorithm>

namespace {

// The index of the current step in the authored ladder, when there is one.
std::optional<std::size_t> AuthoredStep(const AchivementData& data, const std::vector<double>& ladder) {
    // With three authored goals, Levels 0 to 2 name a step, and Level 3, reached by collecting the
    // last one, gives nothing. An empty ladder gives nothing at any Level.
    if (data.Level < 0 || static_cast<std::size_t>(data.Level) >= ladder.size()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(data.Level);
}

} // namespace

void AchivementsManager::Init(DataProvider& dataProvider, EconomyManager& economyManager,
                              EventsListener& eventsListener, PlayerManager& playerManager) {
    _data = &dataProvider.AchivementsData;
    _economyManager = &economyManager;
    _eventsListener = &eventsListener;
    _playerManager = &playerManager;
    SetCollections();
    SubscribeToEvents();
}

void AchivementsManager::SetCollections() {
    // Clearing first keeps a repeated call from listing a record twice, which would double its
    // points.
    dataDictionary.clear();
    for (AchivementData& data : *_data) {
        dataDictionary[data.Type].push_back(&data);
    }
}

void AchivementsManager::SubscribeToEvents() {
    EventsListener& hub = *_eventsListener;
    hub.OnCharacterUnlocked.Subscribe([this] { CharacterUnlocked(); });
    hub.OnChestOpen.Subscribe([this] { ChestOpen(); });
    hub.OnCollectibleCollect.Subscribe([this] { CollectibleCollect(); });
    hub.OnDailyRewardCollect.Subscribe([this] { DailyRewardCollect(); });
    hub.OnGeneratorLevelUp.Subscribe([this](int index) { GeneratorLevelUp(index); });
    hub.OnPlayerLevelUp.Subscribe([this](int level) { PlayerLevelUp(level); });
    hub.OnQuestCompleted.Subscribe([this] { QuestCompleted(); });
    hub.OnResourceAdded.Subscribe(
        [this](EconomyManager&, const AddResourceEvent& resourceEvent) { ResourceAdded(resourceEvent); });
}

void AchivementsManager::AddPoints(AchivementType type, double points, std::optional<int> typeIndex) {
    const auto found = dataDictionary.find(type);
    if (found == dataDictionary.end()) {
        return;
    }
    for (AchivementData* data : found->second) {
        if (!typeIndex || data->TypeIndex == *typeIndex) {
            // Collecting takes no points away, so goals are running totals: 60 points against
            // goals of 10, 50 and 100 allow two collections in a row, then the third waits for
            // 100.
            data->CurrentPoints += points;
        }
    }
}

std::optional<double> AchivementsManager::CurrentGoal(const AchivementData& data) {
    if (data.HasInfiniteGoal) {
        if (data.Goal.empty() || data.Level < 0) {
            return std::nullopt;
        }
        // With Goal[0] at 10 and InfiniteGoal at 5, Level 0 asks for 10 and Level 3 for 5 * 3 + 10
        // = 25.
        return data.InfiniteGoal * static_cast<double>(data.Level) + data.Goal[0];
    }
    const auto step = AuthoredStep(data, data.Goal);
    return step ? std::optional<double>(data.Goal[*step]) : std::nullopt;
}

std::optional<double> AchivementsManager::CurrentReward(const AchivementData& data) {
    if (data.HasInfiniteGoal) {
        if (data.Reward.empty() || data.Level < 0) {
            return std::nullopt;
        }
        return data.Reward[0];
    }
    // The reward ladder may be longer than the goals; the goals end the achievement.
    if (!AuthoredStep(data, data.Goal)) {
        return std::nullopt;
    }
    const auto step = AuthoredStep(data, data.Reward);
    return step ? std::optional<double>(data.Reward[*step]) : std::nullopt;
}

AchivementData* AchivementsManager::GetAchivement(int id) const {
    const auto found =
        std::find_if(_data->begin(), _data->end(), [id](const AchivementData& a) { return a.ID == id; });
    return found == _data->end() ? nullptr : &*found;
}

bool AchivementsManager::CanCollect(int id) const {
    const AchivementData* data = GetAchivement(id);
    if (data == nullptr) {
        return false;
    }
    const auto goal = CurrentGoal(*data);
    // The goal and reward are tested for being present, not for their size, so a step that pays 0
    // can still be collected.
    return goal && CurrentReward(*data) && data->CurrentPoints >= *goal && data->CollectedIndex < data->Level;
}

void AchivementsManager::CollectAchivement(int id) {
    if (!CanCollect(id)) {
        return;
    }
    AchivementData& data = *GetAchivement(id);
    // Read before Level moves on: afterwards CurrentReward would describe the next step, or be
    // empty after the last one.
    const double reward = *CurrentReward(data);
    _economyManager->AddResource(Bolt, reward);
    data.Level += 1;
    data.CollectedIndex += 1;
}

bool AchivementsManager::CanShow(int id) const {
    const AchivementData* data = GetAchivement(id);
    return data != nullptr && _playerManager->GetLevel() >= data->UnlockedOnLevel;
}

bool AchivementsManager::AnyAchivementToCollect() const {
    return std::any_of(_data->begin(), _data->end(),
                       [this](const AchivementData& a) { return CanCollect(a.ID); });
}
