/*
 * Extends the economy and generators set-up with the managers built on top of it, so that a test
 * can follow an effect across several of them. The test fills the record members, those of the
 * base fixture included, and then calls InitAll once. That call creates every component before it
 * initialises the new ones, and the hub comes last because it takes nearly all the others. The
 * static makers fill in only the fields tests tend to vary.
 */
#pragma once

#include "core/DataProvider.h"
#include "heroes/CharactersManager.h"
#include "heroes/QuestsManager.h"
#include "meta/AchivementsManager.h"
#include "meta/CollectiblesManager.h"
#include "meta/DailyRewardsManager.h"
#include "meta/EventsListener.h"
#include "rewards/ChestsManager.h"
#include "rewards/IAPStore.h"
#include "rewards/VideoManager.h"
#include "support/ManagersFixture.h"

#include <string>

// The quest, character, chest, store, video, pick-up, hub and achievement managers on top of the economy and
// generators, wired in start-up's order on records made in code. The tick manager is created
// but never started: tests raise its tick event themselves.
class MetaFixture : public ManagersFixture {
protected:
    // By default a character has to be unlocked and can be rolled. MakeCharacter(3) is named
    // "Character 3", and fields not set here keep the defaults of CharacterTypeData.
    static CharacterTypeData MakeCharacter(int id, bool needsUnlocking = true, bool cannotBeRolled = false) {
        CharacterTypeData data;
        data.ID = id;
        data.Name = "Character " + std::to_string(id);
        data.NeedsUnlocking = needsUnlocking;
        data.CannotBeRolled = cannotBeRolled;
        return data;
    }

    static QuestData MakeQuest(int id, int timeToComplete, int difficulty) {
        QuestData data;
        data.ID = id;
        data.Name = "Quest " + std::to_string(id);
        data.TimeToComplete = timeToComplete;
        data.Difficulty = difficulty;
        return data;
    }

    static QuestUnitData MakeUnit(int id) {
        QuestUnitData data;
        data.ID = id;
        data.Name = "Unit " + std::to_string(id);
        return data;
    }

    // Everything, in start-up's order. `beforeHub` runs between the achievements and the hub,
    // where observers of the hub would subscribe.
    void InitAll(int ticksAway = 0, const std::function<void()>& beforeHub = {}) {
        // The base managers are initialised first, since the Inits below take them by reference.
        // The new components are then all created before any of their Inits, because some are
        // passed on early: quests receives the store before the store's own Init, and the
        // achievements receive the hub before the hub's.
        InitManagers(ticksAway);
        tickManager = &world.CreateGameObject("TickManager").AddComponent<TickManager>();
        characters = &world.CreateGameObject("CharactersManager").AddComponent<CharactersManager>();
        quests = &world.CreateGameObject("QuestsManager").AddComponent<QuestsManager>();
        store = &world.CreateGameObject("IAPStore").AddComponent<IAPStore>();
        videos = &world.CreateGameObject("VideoManager").AddComponent<VideoManager>();
        chests = &world.CreateGameObject("ChestManager").AddComponent<ChestsManager>();
        data = &world.CreateGameObject("Data").AddComponent<DataProvider>();
        achivementsManager = &world.CreateGameObject("AchivementsManager").AddComponent<AchivementsManager>();
        collectibles = &world.CreateGameObject("CollectiblesManager").AddComponent<CollectiblesManager>();
        dailyRewards = &world.CreateGameObject("DailyRewardsManager").AddComponent<DailyRewardsManager>();
        hub = &world.CreateGameObject("EventsListener").AddComponent<EventsListener>();
        // The achievements manager gets its records through the data provider, so they have to be
        // in place before its Init further down.
        data->AchivementsData = achivements;
        characters->Init(characterData);
        // The same ticksAway went to the generators through InitManagers, so quests and generators
        // agree on how long the player was away.
        quests->Init(questData, unitData, ticksAway, *tickManager, *economy, *characters, *generatorsManager,
                     *upgradesManager, *store);
        store->Init(storeData, *economy);
        videos->Init(videoData, *store, *generatorsManager, *economy, *player, nullptr);
        chests->Init(*store, *generatorsManager, *economy, *player, chestData, *characters);
        collectibles->Init(collectiblesData, *player, *economy, *tickManager, *generatorsManager,
                           *upgradesManager);
        dailyRewards->Init(dailyRewardsData, gameData, *economy, *characters, *store, *generatorsManager);
        achivementsManager->Init(*data, *economy, *hub, *player);
        // The default callback is empty, and calling an empty std::function throws. When a
        // callback does run, the hub object exists but is not initialised yet, while the other
        // managers passed to it are.
        if (beforeHub) {
            beforeHub();
        }
        hub->Init(*characters, *economy, *chests, *collectibles, *dailyRewards, *generatorsManager, *player,
                  *quests, *videos);
    }

    // Reads the provider's list rather than the `achivements` member, and uses the ID as the
    // index. Records must therefore be listed in ID order from 0, and InitAll must have run.
    AchivementData& Achivement(int id) { return data->AchivementsData[static_cast<std::size_t>(id)]; }

    // Inputs for InitAll. Fill these before calling it, as the Inits receive them there.
    std::vector<CharacterTypeData> characterData;
    std::vector<QuestData> questData;
    std::vector<QuestUnitData> unitData;
    IAPStoreData storeData;
    VideoData videoData;
    ChestData chestData;
    std::vector<AchivementData> achivements;
    std::vector<DailyRewardData> dailyRewardsData;
    GameData gameData;
    CollectiblesData collectiblesData;

    // Null until InitAll has run. The objects behind these pointers are created in `world`.
    TickManager* tickManager = nullptr;
    CharactersManager* characters = nullptr;
    QuestsManager* quests = nullptr;
    IAPStore* store = nullptr;
    VideoManager* videos = nullptr;
    ChestsManager* chests = nullptr;
    CollectiblesManager* collectibles = nullptr;
    DailyRewardsManager* dailyRewards = nullptr;
    DataProvider* data = nullptr;
    AchivementsManager* achivementsManager = nullptr;
    EventsListener* hub = nullptr;
};
