/*
 * Connects observers gathered on the hub to the managers whose events they want. Init stores the
 * managers and then passes each gathered list on once, so what counts is who has subscribed by
 * that moment. A finished quest, for example, goes from the quests manager straight to the
 * achievement counter.
 */
#include "meta/EventsListener.h"

#include "core/EconomyManager.h"
#include "generators/GeneratorsManager.h"
#include "generators/PlayerManager.h"
#include "heroes/CharactersManager.h"
#include "heroes/QuestsManager.h"
#include "meta/CollectiblesManager.h"
#include "meta/DailyRewardsManager.h"
#include "rewards/ChestsManager.h"
#include "rewards/VideoManager.h"

namespace {

// An empty list adds nothing, so a source without observers stays without subscribers.
template <class... Args> void HandOver(const Event<Args...>& gathered, Event<Args...>& source) {
    // The gathered list is const and stays filled, so running Init again would hand the same
    // observers over a second time.
    if (gathered.HasSubscribers()) {
        source.AppendBlock(gathered);
    }
}

} // namespace

void EventsListener::Init(CharactersManager& charactersManager, EconomyManager& economyManager,
                          ChestsManager& chestesManager, CollectiblesManager& collectiblesManager,
                          DailyRewardsManager& dailyRewardsManager, GeneratorsManager& generatorsManager,
                          PlayerManager& playerManager, QuestsManager& questsManager,
                          VideoManager& videoManager) {
    _charactersManager = &charactersManager;
    _economyManager = &economyManager;
    _chestesManager = &chestesManager;
    _collectiblesManager = &collectiblesManager;
    _dailyRewardsManager = &dailyRewardsManager;
    _generatorsManager = &generatorsManager;
    _playerManager = &playerManager;
    _questsManager = &questsManager;
    _videoManager = &videoManager;
    // Comes last because it reads the events through the pointers stored above.
    InitEventsListening();
}

void EventsListener::InitEventsListening() {
    // The hub's event goes first and the manager's second. Both have the same type, so swapped
    // arguments would still compile but fill the hub instead of the manager.
    HandOver(OnCharacterUnlocked, _charactersManager->OnCharacterUnlocked);
    HandOver(OnResourceAdded, _economyManager->OnResourceAdded);
    HandOver(OnChestOpen, _chestesManager->OnChestOpen);
    HandOver(OnCollectibleCollect, _collectiblesManager->OnCollect);
    HandOver(OnDailyRewardCollect, _dailyRewardsManager->OnCollect);
    HandOver(OnGeneratorLevelUp, _generatorsManager->OnLevelUp);
    HandOver(OnGeneratorUnlocked, _generatorsManager->OnUnlocked);
    HandOver(OnPlayerLevelUp, _playerManager->OnLeveledUp);
    HandOver(OnQuestCompleted, _questsManager->OnQuestCompleted);
    HandOver(OnVideoWatched, _videoManager->OnVideoWatched);
}
