/*
 * Brings the game up from Awake: all managers are created, persistence is connected to the
 * catalogue holders, a new or saved game is chosen, and then each manager receives its data and
 * the managers it works with. Creation is a separate pass so that an Init can be given managers
 * whose own Init comes later. ChooseGame leaves its result in _ticksAway, which InitManagers
 * passes on, so the two cannot swap places. If a catalogue holder is missing, start-up stops
 * before any manager or scene exists.
 */
#include "core/StartupManager.h"

#include "core/CoreCatalogue.h"
#include "core/DataProvider.h"
#include "core/EconomyManager.h"
#include "core/HeroesDataProvider.h"
#include "core/StoriesDataProvider.h"
#include "core/TickManager.h"
#include "engine/GameObject.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "generators/GeneratorsCatalogue.h"
#include "generators/GeneratorsManager.h"
#include "generators/PlayerManager.h"
#include "generators/UpgradesManager.h"
#include "heroes/AdventuresManager.h"
#include "heroes/CharactersManager.h"
#include "heroes/HeroTeamManager.h"
#include "heroes/HeroesCatalogue.h"
#include "heroes/HeroesManager.h"
#include "heroes/QuestsManager.h"
#include "meta/AchivementsManager.h"
#include "meta/CollectiblesManager.h"
#include "meta/DailyRewardsManager.h"
#include "meta/EventsListener.h"
#include "meta/MetaCatalogue.h"
#include "meta/PremiumCurrencyManager.h"
#include "meta/StoryManager.h"
#include "meta/TimeSkipManager.h"
#include "meta/TownsManager.h"
#include "persistence/PersistenceCatalogue.h"
#include "persistence/PersistencyManager.h"
#include "rewards/AnalyticsManager.h"
#include "rewards/ChestsManager.h"
#include "rewards/IAPStore.h"
#include "rewards/RewardsCatalogue.h"
#include "rewards/RewardsManager.h"
#include "rewards/VideoManager.h"

// The component belongs to an object of the world, so pointers taken from the returned reference
// must not outlive that world.
template <class T> T& StartupManager::CreateManager(const char* objectName) {
    return world().CreateGameObject(objectName).AddComponent<T>();
}

// The name is noted once Init has returned, and it is the object's name rather than the class's:
// ChestsManager appears in the order as "ChestManager".
template <class T, class... Args> void StartupManager::Initialise(T& manager, Args&&... arguments) {
    manager.Init(std::forward<Args>(arguments)...);
    _initialisationOrder.push_back(manager.gameObject().Name());
}

// Static, so the tables can be had without a start-up object. A new subsystem's table has to be
// added here for its sections to be in the list.
std::vector<const CatalogueTable*> StartupManager::CatalogueTables() {
    return {&CoreCatalogue(), &GeneratorsCatalogue(), &HeroesCatalogue(),
            &MetaCatalogue(), &RewardsCatalogue(),    &PersistenceCatalogue()};
}

void StartupManager::Awake() {
    Services::Video().Initialize(Services::Settings().AdvertGameId);
    // The holders are looked up on this same object, so they must already be attached when it
    // wakes.
    _dataProvider = gameObject().GetComponent<DataProvider>();
    _storiesDataProvider = gameObject().GetComponent<StoriesDataProvider>();
    _heroesDataProvider = gameObject().GetComponent<HeroesDataProvider>();
    if (_dataProvider == nullptr || _storiesDataProvider == nullptr || _heroesDataProvider == nullptr) {
        Services::Logger().Error("start-up: the catalogue holders are missing from the start-up object");
        // The manager pointers stay null after this return, and Managers() then hands out nulls.
        return;
    }
    CreateManagers();
    Initialise(*persistencyManager, *_dataProvider, *_storiesDataProvider, *_heroesDataProvider);
    // Has to be set before ChooseGame, which branches on it, and after persistence has been
    // initialised, since that manager is the one asked.
    _dataProvider->GameData.NewGame = !persistencyManager->SaveExists();
    // The generators, quests, upgrades and adventures managers passed here are created but not yet
    // initialised; an Init that used them at once would find them without their data.
    Initialise(*tickManager, *_dataProvider, *persistencyManager, *generatorsManager, *questsManager,
               *upgradesManager, *adventuresManager);
    ChooseGame();
    InitManagers();
    world().LoadSceneAdditive(UIScene);
    world().LoadSceneAdditive(MainScene);
}

// Copies the pointers as they are at the time of the call, so before Awake has run they are all
// null. The copy owns nothing.
GameManagers StartupManager::Managers() const {
    return GameManagers{
        .Persistency = persistencyManager,
        .Tick = tickManager,
        .Characters = charactersManager,
        .Generators = generatorsManager,
        .Economy = economyManager,
        .Quests = questsManager,
        .Player = playerManager,
        .Story = storyManager,
        .Store = iapManager,
        .Videos = videoManager,
        .Chests = chestManager,
        .PremiumCurrency = premiumCurrencyManager,
        .Analytics = analyticsManager,
        .Collectibles = collectiblesManager,
        .DailyRewards = dailyRewardsManager,
        .Upgrades = upgradesManager,
        .Achivements = achivementsManager,
        .Events = eventsListener,
        .TimeSkip = timeSkipManager,
        .Heroes = heroesManager,
        .Adventures = adventuresManager,
        .HeroTeams = heroTeamManager,
        .Rewards = rewardsManager,
        .Towns = townsManager,
    };
}

// Must finish before the first Initialise, because those calls dereference the pointers set here.
// A further manager needs a member, a line here, an Initialise call and an entry in Managers().
void StartupManager::CreateManagers() {
    // Every manager of the game, each on an object of its own name, in the order of creation.
    persistencyManager = &CreateManager<PersistencyManager>("PersistencyManager");
    tickManager = &CreateManager<TickManager>("TickManager");
    charactersManager = &CreateManager<CharactersManager>("CharactersManager");
    generatorsManager = &CreateManager<GeneratorsManager>("GeneratorsManager");
    economyManager = &CreateManager<EconomyManager>("EconomyManager");
    questsManager = &CreateManager<QuestsManager>("QuestsManager");
    playerManager = &CreateManager<PlayerManager>("PlayerManager");
    storyManager = &CreateManager<StoryManager>("StoryManager");
    iapManager = &CreateManager<IAPStore>("IAPStore");
    videoManager = &CreateManager<VideoManager>("VideoManager");
    // The object's name is singular although the class is not.
    chestManager = &CreateManager<ChestsManager>("ChestManager");
    premiumCurrencyManager = &CreateManager<PremiumCurrencyManager>("PremiumCurrencyManager");
    analyticsManager = &CreateManager<AnalyticsManager>("AnalyticsManager");
    collectiblesManager = &CreateManager<CollectiblesManager>("CollectiblesManager");
    dailyRewardsManager = &CreateManager<DailyRewardsManager>("DailyRewardsManager");
    upgradesManager = &CreateManager<UpgradesManager>("UpgradesManager");
    achivementsManager = &CreateManager<AchivementsManager>("AchivementsManager");
    eventsListener = &CreateManager<EventsListener>("EventsListener");
    timeSkipManager = &CreateManager<TimeSkipManager>("TimeSkipManager");
    heroesManager = &CreateManager<HeroesManager>("HeroesManager");
    adventuresManager = &CreateManager<AdventuresManager>("AdventuresManager");
    heroTeamManager = &CreateManager<HeroTeamManager>("HeroTeamManager");
    rewardsManager = &CreateManager<RewardsManager>("RewardsManager");
    townsManager = &CreateManager<TownsManager>("TownsManager");
}

// Ends in one of three ways: a new game because there is no save or AlwaysNewGame is set, a new
// game because the save could not be read, or a loaded game with its ticks away.
void StartupManager::ChooseGame() {
    // Cleared first so that both early returns leave 0, and no manager is handed time away in a
    // new game.
    _ticksAway = 0;
    if (_dataProvider->GameData.NewGame || AlwaysNewGame) {
        persistencyManager->StartNewGame(TestMode, UnlockedAllCharacters);
        // AlwaysNewGame alone does not select the first text: when NewGame is true as well, the
        // plain "no save file" message is logged.
        Services::Logger().Info(AlwaysNewGame && !_dataProvider->GameData.NewGame
                                    ? "start-up: a new game was asked for; the save file is left as it is"
                                    : "start-up: no save file, starting a new game");
        return;
    }
    // Reached only when NewGame is false, meaning Awake found a save, so a failure here means an
    // unreadable save rather than a missing one. NewGame is then corrected to true.
    if (!persistencyManager->LoadGame()) {
        // Loading has kept the damaged files aside and said so; nothing is overwritten.
        _dataProvider->GameData.NewGame = true;
        persistencyManager->StartNewGame(TestMode, UnlockedAllCharacters);
        Services::Logger().Warning("start-up: no readable save file, starting a new game");
        return;
    }
    // Asked only after a successful load, since the time away is that of the loaded game.
    _ticksAway = persistencyManager->CalculateTimeAway();
    Services::Logger().Info("start-up: save loaded, " + std::to_string(_ticksAway) + " ticks away");
}

// The order of these calls is behaviour, as the managers' event subscriptions follow it. Several
// calls pass a manager that is initialised further down, so before moving a line, check what its
// Init does with its arguments at once and what it only keeps.
void StartupManager::InitManagers() {
    DataProvider& data = *_dataProvider;
    // Goes first because its Init sets the pointer that every balance call dereferences, and many
    // of the managers below are given this one.
    Initialise(*economyManager, data.EconomyData);
    // The generators manager passed here gets its own data only further down.
    Initialise(*playerManager, data.PlayerData, *economyManager, *generatorsManager);
    Initialise(*upgradesManager, *playerManager, *economyManager, data.UpgradesData);
    // The bonus of the towns founded before is in the generators' rates before they pay the time away.
    Initialise(*townsManager, data.NewTownData, *playerManager, *generatorsManager, *persistencyManager,
               *analyticsManager);
    // The economy, player and upgrades managers it takes are all initialised by this point, so
    // they are ready when the time away is paid.
    Initialise(*generatorsManager, data.GeneratorsData, _ticksAway, *economyManager, *playerManager,
               *upgradesManager);
    Initialise(*charactersManager, data.CharacterTypesData);
    // The characters, generators and upgrades managers are ready here, but the store is
    // initialised only by the next call.
    Initialise(*questsManager, data.QuestsData, data.QuestUnitsData, _ticksAway, *tickManager,
               *economyManager, *charactersManager, *generatorsManager, *upgradesManager, *iapManager);
    Initialise(*iapManager, data.IAPStoreData, *economyManager);
    // Only kept here: the adventures manager is initialised last.
    Initialise(*videoManager, data.VideoData, *iapManager, *generatorsManager, *economyManager,
               *playerManager, adventuresManager);
    Initialise(*chestManager, *iapManager, *generatorsManager, *economyManager, *playerManager,
               data.ChestData, *charactersManager);
    Initialise(*storyManager, *_storiesDataProvider, *playerManager, *generatorsManager, *economyManager,
               *iapManager);
    Initialise(*premiumCurrencyManager, data.PremiumCurrencyData, *generatorsManager, *economyManager);
    Initialise(*collectiblesManager, data.CollectiblesData, *playerManager, *economyManager, *tickManager,
               *generatorsManager, *upgradesManager);
    // Takes GameData beside the calendar because the position in it, the time of the last
    // collection and the timer are kept there.
    Initialise(*dailyRewardsManager, data.DailyRewardsData, data.GameData, *economyManager,
               *charactersManager, *iapManager, *generatorsManager);
    // Analytics and achievements subscribe to the hub before the hub hands its lists over.
    Initialise(*analyticsManager, data.GameData, *playerManager, *eventsListener);
    Initialise(*timeSkipManager, *generatorsManager, *economyManager, data.BoostsData);
    Initialise(*achivementsManager, data, *economyManager, *eventsListener, *playerManager);
    // Every manager handed to the hub here has been initialised above.
    Initialise(*eventsListener, *charactersManager, *economyManager, *chestManager, *collectiblesManager,
               *dailyRewardsManager, *generatorsManager, *playerManager, *questsManager, *videoManager);
    // Heroes, teams and adventures form a chain: the teams take the heroes manager and the
    // adventures take the teams manager, so each must be initialised before the next.
    Initialise(*heroesManager, _heroesDataProvider->HeroesData, *economyManager);
    Initialise(*heroTeamManager, *heroesManager, _heroesDataProvider->HeroTeamsData);
    Initialise(*rewardsManager, data.RewardsData, *generatorsManager, *economyManager, *charactersManager,
               *heroesManager);
    // Closes the order with the third and last use of _ticksAway, after the generators and the
    // quests. The tick, team and economy managers it receives are all initialised by now.
    Initialise(*adventuresManager, _heroesDataProvider->AdventuresData, _heroesDataProvider->MainHeroData,
               *tickManager, *heroTeamManager, *economyManager, _ticksAway);
}
