#pragma once

#include "engine/Component.h"

#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class AchivementsManager;
class AdventuresManager;
class CharactersManager;
class ChestsManager;
class CollectiblesManager;
class DailyRewardsManager;
class EconomyManager;
struct GameManagers;
class GeneratorsManager;
class HeroTeamManager;
struct HeroTeamData;
class HeroesManager;
class IAPStore;
class PacingRecorder;
class PlayerManager;
class PremiumCurrencyManager;
class QuestsManager;
class RewardsManager;
class StoryManager;
class TimeSkipManager;
class TownsManager;
class UpgradesManager;
class VideoManager;

// When the scripted player founds a new town, once one is offered and every building of the town
// stands (a town is never left with a construction under way). data/catalogue/economy.md
// describes the rule; these are its dials.
struct NewTownRule {
    // Founds when waiting one more player level would raise gold production by less than this
    // share: the next level adds too little to the bonus to be worth the wait... (0: never, since
    // the bonus grows with the accumulated bonus, this alone would found every town at the unlock
    // level once a few towns stand)
    double LeastGainOfWaiting = 0.0;
    // ...or when the first this many seconds of a visit have brought no player level: the town has
    // thinned out. Shorter than the shortest profile's visit (three minutes), so every player
    // founds new towns; and always the same moment of a visit, so that towns are compared alike.
    double SecondsWithoutLevel = 170.0;
};

// A simple scripted player for headless runs. Twice a second of game time it does what an
// attentive player would: confirms a level-up, collects the daily reward, finishes waiting stories answering
// at random, finishes with gems the town's last constructions when they would still be going up once
// the visit is over, buys the longest time skip its gems pay for (in a town being rebuilt, keeping
// what finishing its last construction costs), collects finished quests and sends idle units on
// the shortest quest, spends the gems left above the cheapest skip on bringing quests home at once, opens
// chests and turns their cards, collects achievements, unlocks heroes for tickets, levels them for bolts and
// places them into free positions of team 0 that they fit, sends team 0 on the next adventure and, once it is
// complete, finishes it and takes its reward cards as the rewards view hands them out, starts constructions
// and tier upgrades, collects stores, buys affordable global upgrades and the cheapest affordable generator
// level, and founds a new town by its rule. It notes the game time of each milestone and counts what it did.
// With no town to show them, it also picks up each coin and gem the game asks for, and it watches
// the gems, chest and time-skip videos whenever their waits are over.
class AutoPlayer : public Component {
public:
    struct Milestone {
        double Time = 0.0;
        std::string Text;
    };

    // Plays with the managers of a started game. With `interfaceShown` a person sees the game:
    // the pick-ups are left in the town for them and the adverts to them. `log` receives each
    // milestone as it happens; nullptr keeps them quiet.
    void Init(const GameManagers& managers, bool interfaceShown, std::ostream* log);
    void Update(float deltaTime) override;
    // Reports what the player does to the recorder (quests, chests, stories, gems spent, waits...).
    void SetRecorder(PacingRecorder* recorder) { _recorder = recorder; }
    void SetNewTownRule(const NewTownRule& rule) { _newTownRule = rule; }
    // The visit ends this many seconds after the player came; without it the player does not know
    // when it leaves, and never hurries a construction for that.
    void SetVisitLength(double seconds) { _visitEnd = _visitStart + seconds; }
    // Whether the rule founds a new town now (one must be possible).
    bool WantsNewTown() const;

    // The longest stretch of this session with nothing to buy, collect or start, the one still
    // running included. Pick-ups and videos do not count: they come by themselves.
    double LongestWait() const;

    const std::vector<Milestone>& Milestones() const { return _milestones; }
    int LevelsBought() const { return _levelsBought; }
    int QuestsCompleted() const { return _questsCompleted; }
    int ChestsOpened() const { return _chestsOpened; }
    int QuestsSpedUp() const { return _questsSpedUp; }
    int CharactersUnlocked() const { return _charactersUnlocked; }
    int AchivementsCollected() const { return _achivementsCollected; }
    int DailyRewardsCollected() const { return _dailyRewardsCollected; }
    int TimeSkipsBought() const { return _timeSkipsBought; }
    int StoriesFinished() const { return _storiesFinished; }
    int HeroesUnlocked() const { return _heroesUnlocked; }
    int TeamPositionsFilled() const { return _teamPositionsFilled; }
    int AdventuresWon() const { return _adventuresWon; }
    int AdventuresLost() const { return _adventuresLost; }
    int RewardCardsTaken() const { return _rewardCardsTaken; }
    int PickupsCollected() const { return _pickupsCollected; }
    int VideosWatched() const { return _videosWatched; }
    int NewTownsFounded() const { return _newTownsFounded; }
    int ConstructionsFinishedWithGems() const { return _constructionsFinishedWithGems; }

private:
    void Act();
    void CollectDailyReward();
    void CollectPickups();
    void WatchVideos();
    void FinishStories();
    // Once every building of the town is unlocked and the last ones are all going up, a player
    // does not leave the town unfinished for a whole absence: each of them that would still be
    // under construction when the visit ends is finished with gems, if they pay for it (a few
    // gems, against hours of waiting).
    void FinishConstructionsBeforeLeaving();
    // The gems a time skip leaves in a town being rebuilt: what finishing the dearest of its
    // constructions still ahead would cost, so that the last building does not wait for want of them.
    double GemsToFinishTheTown() const;
    void BuyTimeSkip();
    void PlayQuests();
    // Whether spending `cost` gems still leaves the price of the cheapest time skip.
    bool GemsToSpare(int cost) const;
    void OpenChests();
    void CollectAchivements();
    void PlayHeroes();
    void PlaceHeroes();
    // Hero ids and the places of team 0 that give the highest team level.
    std::vector<std::pair<int, int>> BestTeam(const HeroTeamData& team) const;
    void PlayAdventures();
    void TakeRewardCards();
    void NoteUnlockedCharacters();
    void StartUpgrades();
    bool BuyCheapestLevel();
    void BuyGlobalUpgrades();
    void NoteBuiltGenerators();
    void TakeNewTown();
    bool EveryBuildingStands() const;
    // The buildings of the town not built yet: locked, waiting for their construction or going up.
    std::vector<int> BuildingsNotStanding() const;
    void Note(const std::string& text);
    void Record(std::string_view kind, std::string_view subject, double value);
    void SetGemSource(std::string_view source);
    // The number of things done so far; a change between two turns ends a wait.
    int ActionsSoFar() const;
    void NoteWait();

    EconomyManager* _economy = nullptr;
    PlayerManager* _player = nullptr;
    GeneratorsManager* _generators = nullptr;
    UpgradesManager* _upgrades = nullptr;
    QuestsManager* _quests = nullptr;
    CharactersManager* _characters = nullptr;
    IAPStore* _store = nullptr;
    ChestsManager* _chests = nullptr;
    AchivementsManager* _achivements = nullptr;
    DailyRewardsManager* _dailyRewards = nullptr;
    TimeSkipManager* _timeSkip = nullptr;
    PremiumCurrencyManager* _premiumCurrency = nullptr;
    StoryManager* _stories = nullptr;
    HeroesManager* _heroes = nullptr;
    HeroTeamManager* _teams = nullptr;
    AdventuresManager* _adventures = nullptr;
    RewardsManager* _rewards = nullptr;
    CollectiblesManager* _collectibles = nullptr;
    VideoManager* _videos = nullptr;
    TownsManager* _towns = nullptr;
    NewTownRule _newTownRule;
    double _visitStart = 0.0;
    double _visitEnd = std::numeric_limits<double>::infinity();
    bool _levelThisVisit = false;
    bool _interfaceShown = false;
    std::ostream* _log = nullptr;
    PacingRecorder* _recorder = nullptr;
    // Quests started, constructions and tier upgrades started, upgrades and hero levels bought,
    // level-ups confirmed, adventures sent.
    int _starts = 0;
    // The roster the team was last arranged for: its heroes and their levels.
    int _teamSignature = -1;
    double _lastActionTime = 0.0;
    double _longestWait = 0.0;
    float _sinceLastAction = 0.0f;
    int _levelsBought = 0;
    int _questsCompleted = 0;
    int _chestsOpened = 0;
    int _questsSpedUp = 0;
    int _charactersUnlocked = 0;
    int _achivementsCollected = 0;
    int _dailyRewardsCollected = 0;
    int _timeSkipsBought = 0;
    int _storiesFinished = 0;
    int _heroesUnlocked = 0;
    int _teamPositionsFilled = 0;
    int _adventuresWon = 0;
    int _adventuresLost = 0;
    int _rewardCardsTaken = 0;
    int _pickupsCollected = 0;
    int _videosWatched = 0;
    int _newTownsFounded = 0;
    int _constructionsFinishedWithGems = 0;
    std::set<int> _built;
    std::set<int> _unlockedCharacters;
    std::set<int> _fleet;
    // The pick-ups showing, by resource: like a spot, one of a kind waits at a time.
    std::set<int> _waitingPickups;
    std::vector<Milestone> _milestones;
};
