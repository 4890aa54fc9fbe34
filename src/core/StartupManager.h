#pragma once

#include "core/GameManagers.h"
#include "engine/Component.h"

#include <string>
#include <vector>

struct CatalogueTable;
class DataProvider;
class HeroesDataProvider;
class StoriesDataProvider;

// Assembles the game once per process. Sits on the start-scene object beside the three
// catalogue holders; when it wakes it creates every manager as a named object, decides between
// a new game and the save file, initialises the managers in their fixed order and then asks for
// the interface and main scenes, so everything in them wakes after the managers are ready.
class StartupManager : public Component {
public:
    bool AlwaysNewGame = false;
    bool TestMode = false;
    bool UnlockedAllCharacters = false;
    std::string MainScene = "Main";
    std::string UIScene = "Interface";

    void Awake() override;

    // Every subsystem's part of the catalogue: the sections the loader reads and their rules.
    static std::vector<const CatalogueTable*> CatalogueTables();

    // The ticks away handed to the managers at start-up (0 for a new game).
    int TicksAway() const { return _ticksAway; }
    // The objects of the managers in the order they were initialised; their subscriptions to
    // each other's events follow it.
    const std::vector<std::string>& InitialisationOrder() const { return _initialisationOrder; }
    // The managers created when it woke.
    GameManagers Managers() const;

private:
    void CreateManagers();
    void ChooseGame();
    void InitManagers();
    template <class T> T& CreateManager(const char* objectName);
    template <class T, class... Args> void Initialise(T& manager, Args&&... arguments);

    DataProvider* _dataProvider = nullptr;
    StoriesDataProvider* _storiesDataProvider = nullptr;
    HeroesDataProvider* _heroesDataProvider = nullptr;
    PersistencyManager* persistencyManager = nullptr;
    TickManager* tickManager = nullptr;
    CharactersManager* charactersManager = nullptr;
    GeneratorsManager* generatorsManager = nullptr;
    EconomyManager* economyManager = nullptr;
    QuestsManager* questsManager = nullptr;
    PlayerManager* playerManager = nullptr;
    StoryManager* storyManager = nullptr;
    IAPStore* iapManager = nullptr;
    VideoManager* videoManager = nullptr;
    ChestsManager* chestManager = nullptr;
    PremiumCurrencyManager* premiumCurrencyManager = nullptr;
    AnalyticsManager* analyticsManager = nullptr;
    CollectiblesManager* collectiblesManager = nullptr;
    DailyRewardsManager* dailyRewardsManager = nullptr;
    UpgradesManager* upgradesManager = nullptr;
    AchivementsManager* achivementsManager = nullptr;
    EventsListener* eventsListener = nullptr;
    TimeSkipManager* timeSkipManager = nullptr;
    HeroesManager* heroesManager = nullptr;
    AdventuresManager* adventuresManager = nullptr;
    HeroTeamManager* heroTeamManager = nullptr;
    RewardsManager* rewardsManager = nullptr;
    TownsManager* townsManager = nullptr;
    int _ticksAway = 0;
    std::vector<std::string> _initialisationOrder;
};
