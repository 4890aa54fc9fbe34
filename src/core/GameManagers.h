#pragma once

class AchivementsManager;
class AdventuresManager;
class AnalyticsManager;
class CharactersManager;
class ChestsManager;
class CollectiblesManager;
class DailyRewardsManager;
class EconomyManager;
class EventsListener;
class GeneratorsManager;
class HeroTeamManager;
class HeroesManager;
class IAPStore;
class PersistencyManager;
class PlayerManager;
class PremiumCurrencyManager;
class QuestsManager;
class RewardsManager;
class StoryManager;
class TickManager;
class TimeSkipManager;
class TownsManager;
class UpgradesManager;
class VideoManager;

// Every manager of a started game, as start-up created them, for the code that drives the whole
// game from outside the interface (the scripted player, the runners). Owned by start-up's objects;
// valid while its world lives.
struct GameManagers {
    PersistencyManager* Persistency = nullptr;
    TickManager* Tick = nullptr;
    CharactersManager* Characters = nullptr;
    GeneratorsManager* Generators = nullptr;
    EconomyManager* Economy = nullptr;
    QuestsManager* Quests = nullptr;
    PlayerManager* Player = nullptr;
    StoryManager* Story = nullptr;
    IAPStore* Store = nullptr;
    VideoManager* Videos = nullptr;
    ChestsManager* Chests = nullptr;
    PremiumCurrencyManager* PremiumCurrency = nullptr;
    AnalyticsManager* Analytics = nullptr;
    CollectiblesManager* Collectibles = nullptr;
    DailyRewardsManager* DailyRewards = nullptr;
    UpgradesManager* Upgrades = nullptr;
    AchivementsManager* Achivements = nullptr;
    EventsListener* Events = nullptr;
    TimeSkipManager* TimeSkip = nullptr;
    HeroesManager* Heroes = nullptr;
    AdventuresManager* Adventures = nullptr;
    HeroTeamManager* HeroTeams = nullptr;
    RewardsManager* Rewards = nullptr;
    TownsManager* Towns = nullptr;
};
