#pragma once

#include "core/AddResourceEvent.h"
#include "engine/Component.h"
#include "engine/Event.h"

class CharactersManager;
class ChestsManager;
class CollectiblesManager;
class DailyRewardsManager;
class EconomyManager;
class GeneratorsManager;
class PlayerManager;
class QuestsManager;
class VideoManager;

// The event hub. Observers that cut across the game (achievements, analytics) subscribe to its
// ten events before it is initialised; Init then hands each gathered list, as one block, to the
// matching event of the manager that raises it. From then on the managers call the observers
// directly: the hub raises nothing itself, and subscribing to it afterwards reaches nobody.
class EventsListener : public Component {
public:
    void Init(CharactersManager& charactersManager, EconomyManager& economyManager,
              ChestsManager& chestesManager, CollectiblesManager& collectiblesManager,
              DailyRewardsManager& dailyRewardsManager, GeneratorsManager& generatorsManager,
              PlayerManager& playerManager, QuestsManager& questsManager, VideoManager& videoManager);

    Event<> OnCharacterUnlocked;
    Event<> OnChestOpen;
    Event<> OnCollectibleCollect;
    Event<> OnDailyRewardCollect;
    // The player's new level.
    Event<int> OnPlayerLevelUp;
    // The generator's id.
    Event<int> OnGeneratorLevelUp;
    Event<int> OnGeneratorUnlocked;
    Event<> OnQuestCompleted;
    Event<> OnVideoWatched;
    Event<EconomyManager&, const AddResourceEvent&> OnResourceAdded;

private:
    void InitEventsListening();

    CharactersManager* _charactersManager = nullptr;
    EconomyManager* _economyManager = nullptr;
    ChestsManager* _chestesManager = nullptr;
    CollectiblesManager* _collectiblesManager = nullptr;
    DailyRewardsManager* _dailyRewardsManager = nullptr;
    GeneratorsManager* _generatorsManager = nullptr;
    PlayerManager* _playerManager = nullptr;
    QuestsManager* _questsManager = nullptr;
    VideoManager* _videoManager = nullptr;
};
