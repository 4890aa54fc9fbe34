#include "app/AutoPlayer.h"

#include "app/PacingRecorder.h"

#include "core/EconomyManager.h"
#include "core/GameManagers.h"
#include "core/Resources.h"
#include "core/TextFormatter.h"
#include "core/TickManager.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "generators/Generator.h"
#include "generators/GeneratorsManager.h"
#include "generators/PlayerManager.h"
#include "generators/UpgradesManager.h"
#include "heroes/AdventureData.h"
#include "heroes/AdventuresManager.h"
#include "heroes/CharactersManager.h"
#include "heroes/HeroTeamManager.h"
#include "heroes/HeroesManager.h"
#include "heroes/QuestReward.h"
#include "heroes/QuestsManager.h"
#include "meta/AchivementsManager.h"
#include "meta/CollectiblesManager.h"
#include "meta/DailyRewardsManager.h"
#include "meta/PremiumCurrencyManager.h"
#include "meta/StoryData.h"
#include "meta/StoryManager.h"
#include "meta/TimeSkipManager.h"
#include "meta/TownsManager.h"
#include "rewards/ChestsManager.h"
#include "rewards/IAPStore.h"
#include "rewards/RewardsManager.h"
#include "rewards/VideoManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr float SecondsBetweenActions = 0.5f;
// A player taps buy a few times per visit, not hundreds.
constexpr int MaxLevelsPerAction = 5;
// Shorter waits are the rhythm of play, not a stretch worth reporting.
constexpr double ShortestReportedWait = 60.0;
const char* const TimeSkipNames[] = {"short", "medium", "long"};
} // namespace

void AutoPlayer::Init(const GameManagers& managers, bool interfaceShown, std::ostream* log) {
    _economy = managers.Economy;
    _player = managers.Player;
    _generators = managers.Generators;
    _upgrades = managers.Upgrades;
    _quests = managers.Quests;
    _characters = managers.Characters;
    _store = managers.Store;
    _chests = managers.Chests;
    _achivements = managers.Achivements;
    _dailyRewards = managers.DailyRewards;
    _timeSkip = managers.TimeSkip;
    _premiumCurrency = managers.PremiumCurrency;
    _stories = managers.Story;
    _heroes = managers.Heroes;
    _teams = managers.HeroTeams;
    _adventures = managers.Adventures;
    _rewards = managers.Rewards;
    _videos = managers.Videos;
    _collectibles = managers.Collectibles;
    _towns = managers.Towns;
    _visitStart = world().Time();
    _interfaceShown = interfaceShown;
    _log = log;
    if (_collectibles != nullptr) {
        // Without the town no spot shows a pick-up: each spawn is taken as one shown until tapped.
        // Where spots exist (a window), the pick-ups are left in the town for the player.
        _collectibles->OnSpawn.Subscribe([this](int resource) {
            if (_collectibles->ResourceSpawnersCount(resource) <= 0) {
                _waitingPickups.insert(resource);
            }
        });
    }
    if (_characters != nullptr) {
        for (const CharacterTypeData& character : _characters->Characters()) {
            if (character.Unlocked) {
                _unlockedCharacters.insert(character.ID);
            }
        }
        _characters->OnCharacterUnlocked.Subscribe([this] { NoteUnlockedCharacters(); });
    }
    for (const int id : _generators->UnlockedGenerators()) {
        if (_generators->GetTier(id) > 0) {
            _built.insert(id);
        }
    }
    _player->OnLeveledUp.Subscribe([this](int level) {
        _levelThisVisit = true;
        Note("player level " + std::to_string(level));
    });
    _generators->OnUnlocked.Subscribe([this](int id) { Note("unlocked " + _generators->GetName(id)); });
}

void AutoPlayer::Update(float deltaTime) {
    if (_player == nullptr) {
        return;
    }
    _sinceLastAction += deltaTime;
    if (_sinceLastAction < SecondsBetweenActions) {
        return;
    }
    _sinceLastAction = 0.0f;
    Act();
}

void AutoPlayer::Act() {
    const int actionsBefore = ActionsSoFar();
    NoteBuiltGenerators();
    if (_player->CanLevelUp()) {
        _player->TryLevelUp();
        ++_starts;
    }
    TakeNewTown();
    SetGemSource("daily_reward");
    CollectDailyReward();
    SetGemSource("pickup");
    CollectPickups();
    SetGemSource("story");
    FinishStories();
    FinishConstructionsBeforeLeaving();
    BuyTimeSkip();
    SetGemSource("quest");
    PlayQuests();
    SetGemSource("chest");
    OpenChests();
    SetGemSource("achievement");
    CollectAchivements();
    SetGemSource("adventure");
    PlayHeroes();
    PlayAdventures();
    // Video rewards arrive between turns; what comes in until the next turn is theirs.
    SetGemSource("video");
    WatchVideos();
    StartUpgrades();
    _generators->CollectAllGenerators();
    BuyGlobalUpgrades();
    for (int i = 0; i < MaxLevelsPerAction && BuyCheapestLevel(); ++i) {
    }
    if (_recorder != nullptr) {
        _recorder->NoteGeneratorChanges();
    }
    if (ActionsSoFar() != actionsBefore) {
        NoteWait();
    }
}

int AutoPlayer::ActionsSoFar() const {
    return _starts + _levelsBought + _questsCompleted + _chestsOpened + _questsSpedUp +
           _achivementsCollected + _dailyRewardsCollected + _timeSkipsBought + _storiesFinished +
           _heroesUnlocked + _teamPositionsFilled + _adventuresWon + _adventuresLost;
}

void AutoPlayer::NoteWait() {
    const double wait = world().Time() - _lastActionTime;
    _lastActionTime = world().Time();
    _longestWait = std::max(_longestWait, wait);
    if (wait >= ShortestReportedWait) {
        Record("wait", "", wait);
    }
}

double AutoPlayer::LongestWait() const {
    return std::max(_longestWait, world().Time() - _lastActionTime);
}

void AutoPlayer::Record(std::string_view kind, std::string_view subject, double value) {
    if (_recorder != nullptr) {
        _recorder->Event(kind, subject, value);
    }
}

void AutoPlayer::SetGemSource(std::string_view source) {
    if (_recorder != nullptr) {
        _recorder->SetGemSource(source);
    }
}

void AutoPlayer::CollectDailyReward() {
    if (_dailyRewards == nullptr || !_dailyRewards->CanCollectDailyReward()) {
        return;
    }
    _dailyRewards->CollectDailyReward();
    ++_dailyRewardsCollected;
    Record("daily_reward", "", _dailyRewards->CurrentRewardIndex());
    Note("daily reward day " + std::to_string(_dailyRewards->CurrentRewardIndex()) + " collected");
}

void AutoPlayer::CollectPickups() {
    for (const int resource : _waitingPickups) {
        const double amount = _collectibles->ResourceCollected(resource);
        if (++_pickupsCollected == 1) {
            Note("first pick-up collected (" + TextFormatter::ToString(amount) + " " +
                 (resource == Gems ? "gems" : "gold") + ")");
        }
    }
    _waitingPickups.clear();
}

void AutoPlayer::WatchVideos() {
    // With a window a person is there to sit through adverts; only a run without one watches.
    if (_videos == nullptr || _interfaceShown) {
        return;
    }
    for (const VideoRewardType type :
         {VideoRewardType::ExtraGems, VideoRewardType::ExtraChest, VideoRewardType::ExtraTime}) {
        if (_videos->CanWatchRewardedVideo(type)) {
            _videos->WatchRewardedVideo(0, type);
            if (++_videosWatched == 1) {
                Note("first rewarded video watched");
            }
            // One request is remembered at a time; the next waits for the next turn.
            return;
        }
    }
}

void AutoPlayer::FinishStories() {
    if (_stories == nullptr) {
        return;
    }
    // A follow-up can be waiting as soon as a story ends; each one finishes for good, so this ends.
    while (_stories->StoryReady()) {
        const std::string title = _stories->GetStory()->Title;
        const bool right = Services::Random().Range(0, 2) == 1;
        _stories->StoryFinished(right);
        ++_storiesFinished;
        Record("story", title, right ? 1 : 0);
        Note("story " + title + " finished (answer " + (right ? "yes" : "no") + ")");
    }
}

void AutoPlayer::BuyTimeSkip() {
    if (_timeSkip == nullptr) {
        return;
    }
    // The longest skip the gems pay for; whatever is left goes to quests.
    const double kept = GemsToFinishTheTown();
    for (int level = TimeSkipLevelCount - 1; level >= 0; --level) {
        const auto skip = static_cast<TimeSkipLevel>(level);
        if (_timeSkip->CanSkipTime(skip) && _economy->Resource(Gems) - _timeSkip->CostForSkip(skip) >= kept) {
            _timeSkip->SkipTimeIfPossibe(skip);
            ++_timeSkipsBought;
            Record("gems_spent", "time_skip", _timeSkip->CostForSkip(skip));
            Record("time_skip", TimeSkipNames[level], _timeSkip->SkipTicks(skip));
            Note("time skip of " + TextFormatter::TicksToHours(_timeSkip->SkipTicks(skip)) + " bought");
            return;
        }
    }
}

void AutoPlayer::FinishConstructionsBeforeLeaving() {
    const std::vector<int> ahead = BuildingsNotStanding();
    const bool lastOnesUnderWay = !ahead.empty() && std::all_of(ahead.begin(), ahead.end(), [this](int id) {
        return _generators->IsBeingUpgraded(id);
    });
    if (_premiumCurrency == nullptr || !lastOnesUnderWay) {
        return;
    }
    for (const int id : ahead) {
        const float secondsLeft = _generators->GetUpgradeTimeLeft(id);
        if (world().Time() + secondsLeft <= _visitEnd || !_premiumCurrency->CanSpeedUpWithGems(secondsLeft)) {
            continue;
        }
        Record("gems_spent", "construction", _premiumCurrency->GetGemsSpeedupCost(secondsLeft));
        _premiumCurrency->UseGemsForReward(GemsRewardType::GeneratorSpeedup, id);
        ++_constructionsFinishedWithGems;
    }
}

double AutoPlayer::GemsToFinishTheTown() const {
    // Only a player who rebuilds a town and knows when it leaves keeps them back. In the first
    // town the skips come first: they carry its first days.
    if (_premiumCurrency == nullptr || _towns == nullptr || _towns->TownsFounded() == 0 ||
        std::isinf(_visitEnd)) {
        return 0.0;
    }
    double gems = 0.0;
    for (const int id : BuildingsNotStanding()) {
        const float seconds =
            _generators->IsBeingUpgraded(id)
                ? _generators->GetUpgradeTimeLeft(id)
                : TickManager::TickTime * static_cast<float>(_generators->UpgradeTicksRequired(id));
        gems = std::max(gems, _premiumCurrency->GetGemsSpeedupCost(seconds));
    }
    return gems;
}

bool AutoPlayer::GemsToSpare(int cost) const {
    const double kept = _timeSkip == nullptr ? 0.0 : _timeSkip->CostForSkip(TimeSkipLevel::Short);
    return _economy->Resource(Gems) - cost >= kept;
}

void AutoPlayer::PlayQuests() {
    if (_quests == nullptr) {
        return;
    }
    const QuestData* shortest = nullptr;
    for (const QuestData& quest : _quests->Quests()) {
        if (shortest == nullptr || quest.TimeToComplete < shortest->TimeToComplete) {
            shortest = &quest;
        }
    }
    for (const QuestUnitData& unit : _quests->QuestUnits()) {
        if (!unit.Unlocked) {
            continue;
        }
        if (_fleet.insert(unit.ID).second) {
            Note("quest unit ready: " + unit.Name);
        }
        if (unit.IsOnQuest() && _quests->QuestFinished(unit.ID)) {
            const std::string questName = unit.CurrentQuest->Name;
            const double goldPerSecond = _generators->ResourcePerSecondFromRunningGenerators(Gold);
            const QuestReward reward = _quests->CollectQuest(unit.ID);
            Record("quest", questName, reward.RewardAmount);
            if (reward.RewardType == QuestRewardType::Resource && goldPerSecond > 0.0) {
                // How long the town takes to earn what the quest paid.
                Record("quest_income_seconds", questName, reward.RewardAmount / goldPerSecond);
            }
            if (++_questsCompleted == 1) {
                Note("first quest done (" + questName + ")");
            }
        }
        if (!unit.IsOnQuest() && shortest != nullptr) {
            _quests->StartQuest(unit.ID, shortest->ID);
            ++_starts;
        }
        // Gems go to time skips first: a quest is brought home at once only with the gems that
        // are left over above the cheapest skip. A speed-up pays 10,000 s of income per 3 gems,
        // so a player who sped up with every gem would make gems the gold economy.
        if (unit.IsOnQuest() && !_quests->QuestFinished(unit.ID) && _quests->CanSpeedUpQuest(unit.ID) &&
            GemsToSpare(_quests->CostToSpeedUp(unit.ID))) {
            Record("gems_spent", "quest", _quests->CostToSpeedUp(unit.ID));
            _quests->SpeedUpQuest(unit.ID);
            ++_questsSpedUp;
        }
    }
}

void AutoPlayer::OpenChests() {
    if (_chests == nullptr || _store == nullptr) {
        return;
    }
    // Cards a chest dealt before the game was left come first; a new chest would drop them.
    for (int card = 0; card < ChestsManager::CardsPerChest; ++card) {
        _chests->ClaimCard(card);
    }
    for (int level = 0; level < ChestLevelCount; ++level) {
        while (_chests->OpenChest(level)) {
            if (++_chestsOpened == 1) {
                Note("first chest opened");
            }
            Record("chest", "level " + std::to_string(level), level);
            for (int card = 0; card < ChestsManager::CardsPerChest; ++card) {
                _chests->ClaimCard(card);
            }
        }
    }
}

void AutoPlayer::CollectAchivements() {
    if (_achivements == nullptr) {
        return;
    }
    for (int id = 0; id < _achivements->AchivementsAmount(); ++id) {
        while (_achivements->CanCollect(id)) {
            _achivements->CollectAchivement(id);
            ++_achivementsCollected;
            const AchivementData& data = *_achivements->GetAchivement(id);
            Record("achievement", data.Title, data.Level);
            Note("achievement " + data.Title + " step " + std::to_string(data.Level));
        }
    }
}

void AutoPlayer::PlayHeroes() {
    if (_heroes == nullptr || _teams == nullptr) {
        return;
    }
    while (_heroes->CanUnlockHero()) {
        const HeroData* hero = _heroes->UnlockRandomHero();
        ++_heroesUnlocked;
        Note("hero won: " + hero->Name);
    }
    // Bolts buy the global upgrades first; heroes get them once every shown upgrade is bought out.
    for (int id = 0; id < _upgrades->UpgradesAmount(); ++id) {
        if (_upgrades->CanShow(id) && !_upgrades->Completed(id)) {
            PlaceHeroes();
            return;
        }
    }
    for (const int id : _heroes->HeroesForUpgrading()) {
        while (_heroes->CanLevelUpHero(id)) {
            _heroes->UpgradeHero(id);
            ++_starts;
        }
    }
    PlaceHeroes();
}

void AutoPlayer::PlaceHeroes() {
    HeroTeamData* team = _teams->GetTeamData(0);
    if (team == nullptr) {
        return;
    }
    // Rearranged only when a hero joined the roster or gained a level.
    int signature = 0;
    for (const HeroData& hero : _heroes->GetHeroesData()) {
        signature += hero.Unlocked ? 1000 + hero.CurrentLevel : 0;
    }
    if (signature == _teamSignature) {
        return;
    }
    _teamSignature = signature;
    for (const auto& [heroId, position] : BestTeam(*team)) {
        if (team->AssignedHeroes[static_cast<std::size_t>(position)] != heroId) {
            _teams->AssignHeroToPosition(heroId, 0, position);
            ++_teamPositionsFilled;
            Note(_heroes->GetName(heroId) + " takes place " + std::to_string(position) + " in team 0");
        }
    }
}

std::vector<std::pair<int, int>> AutoPlayer::BestTeam(const HeroTeamData& team) const {
    // The placing of the roster that gives the highest team level, as a player who knows their
    // heroes would arrange them: each hero in a place of a type it takes, at most one hero a place,
    // an empty place counting as the team manager counts it. Small enough to try every set of
    // places hero by hero. A hero adds its level less an empty place's to the team level.
    const auto gain = [this](const HeroData& hero) {
        return _heroes->Level(hero.ID) - HeroTeamManager::EmptyPositionLevel;
    };
    std::vector<const HeroData*> roster;
    for (const HeroData& hero : _heroes->GetHeroesData()) {
        if (hero.Unlocked) {
            roster.push_back(&hero);
        }
    }
    const int places = static_cast<int>(team.AssignedHeroes.size());
    const int masks = 1 << places;
    // The places each hero takes, as a mask, asked once: the search below visits every pair
    // thousands of times.
    std::vector<int> takes(roster.size(), 0);
    for (std::size_t i = 0; i < roster.size(); ++i) {
        for (int place = 0; place < places; ++place) {
            takes[i] |= _teams->CanAssignHeroToPosition(roster[i]->ID, 0, place) ? 1 << place : 0;
        }
    }
    // best[i][mask]: the highest gain over empty places of heroes i onwards, with `mask` taken.
    std::vector<std::vector<int>> best(roster.size() + 1,
                                       std::vector<int>(static_cast<std::size_t>(masks), 0));
    for (int i = static_cast<int>(roster.size()) - 1; i >= 0; --i) {
        const auto hero = static_cast<std::size_t>(i);
        const int heroGain = gain(*roster[hero]);
        for (int mask = 0; mask < masks; ++mask) {
            int value = best[hero + 1][static_cast<std::size_t>(mask)];
            for (int place = 0; place < places; ++place) {
                if ((mask & (1 << place)) == 0 && (takes[hero] & (1 << place)) != 0) {
                    value = std::max(
                        value, heroGain + best[hero + 1][static_cast<std::size_t>(mask | (1 << place))]);
                }
            }
            best[hero][static_cast<std::size_t>(mask)] = value;
        }
    }
    std::vector<std::pair<int, int>> plan;
    int mask = 0;
    for (std::size_t i = 0; i < roster.size(); ++i) {
        const HeroData& hero = *roster[i];
        const int target = best[i][static_cast<std::size_t>(mask)];
        if (target == best[i + 1][static_cast<std::size_t>(mask)]) {
            continue;
        }
        for (int place = 0; place < places; ++place) {
            if ((mask & (1 << place)) == 0 && (takes[i] & (1 << place)) != 0 &&
                gain(hero) + best[i + 1][static_cast<std::size_t>(mask | (1 << place))] == target) {
                plan.emplace_back(hero.ID, place);
                mask |= 1 << place;
                break;
            }
        }
    }
    return plan;
}

void AutoPlayer::PlayAdventures() {
    if (_adventures == nullptr || _rewards == nullptr || _teams == nullptr) {
        return;
    }
    // As the adventure view does when it is shown on a complete adventure; a win moves the rung.
    if (_adventures->AdventureRunning() && _adventures->CurrentAdventureFinished()) {
        const int rung = _adventures->CurrentAdventureID();
        const double chance = _adventures->WinChance();
        _adventures->FinishCurrentAdventure();
        const bool won = _adventures->CurrentAdventureID() != rung;
        ++(won ? _adventuresWon : _adventuresLost);
        Record("adventure", won ? "won" : "lost", chance);
        if (won) {
            Record("rung", "", rung);
        }
        Note("adventure " + std::to_string(rung) + (won ? " won" : " lost"));
    }
    // The cards the outcome owes (one left unclaimed in the save too), a pair at a time.
    for (int owed = _adventures->ClaimAdventureReward(); owed > 0;
         owed -= RewardsManager::AdventureCardsPerPair) {
        TakeRewardCards();
    }
    const HeroTeamData* team = _teams->GetTeamData(0);
    if (_adventures->AdventureRunning() || _adventures->CurrentAdventure() == nullptr || team == nullptr ||
        std::all_of(team->AssignedHeroes.begin(), team->AssignedHeroes.end(),
                    [](int id) { return id == -1; })) {
        return;
    }
    _adventures->StartNextAdventure(0);
    ++_starts;
}

void AutoPlayer::TakeRewardCards() {
    for (const auto& card : _rewards->DealAdventureCards()) {
        _rewardCardsTaken += card ? 1 : 0;
    }
}

void AutoPlayer::NoteUnlockedCharacters() {
    for (const CharacterTypeData& character : _characters->Characters()) {
        if (character.Unlocked && _unlockedCharacters.insert(character.ID).second) {
            ++_charactersUnlocked;
            Note("character won: " + character.Name);
        }
    }
}

void AutoPlayer::StartUpgrades() {
    for (const int id : _generators->UnlockedGenerators()) {
        if (!_generators->IsBeingUpgraded(id) && _generators->CanBeUpgraded(id)) {
            _generators->UpgradeGenerator(id);
            ++_starts;
        }
    }
}

bool AutoPlayer::BuyCheapestLevel() {
    int cheapest = -1;
    double cheapestGold = std::numeric_limits<double>::infinity();
    for (const int id : _generators->UnlockedGenerators()) {
        // A building still under construction has nothing to buy yet.
        if (_generators->GetTier(id) == 0 || !_generators->CanBuyLevel(id)) {
            continue;
        }
        const double gold = _generators->GetLevelUpResourceCost(id, Gold);
        if (gold < cheapestGold) {
            cheapestGold = gold;
            cheapest = id;
        }
    }
    if (cheapest < 0) {
        return false;
    }
    _generators->LevelUp(cheapest);
    if (++_levelsBought == 1) {
        Note("first level bought (" + _generators->GetName(cheapest) + ")");
    }
    return true;
}

void AutoPlayer::BuyGlobalUpgrades() {
    for (int id = 0; id < _upgrades->UpgradesAmount(); ++id) {
        if (_upgrades->CanShow(id) && _upgrades->CanUpgrade(id)) {
            _upgrades->Upgrade(id);
            ++_starts;
            Note("bought " + _upgrades->UpgradeTitle(id));
        }
    }
}

bool AutoPlayer::WantsNewTown() const {
    if (_towns == nullptr || !_towns->CanFoundNewTown() || !EveryBuildingStands()) {
        return false;
    }
    const double now = 1.0 + _towns->BonusIfFoundedNow();
    const double later = 1.0 + _towns->BonusIfFoundedAtNextLevel();
    const bool thinnedOut =
        !_levelThisVisit && world().Time() - _visitStart >= _newTownRule.SecondsWithoutLevel;
    return later / now - 1.0 < _newTownRule.LeastGainOfWaiting || thinnedOut;
}

bool AutoPlayer::EveryBuildingStands() const {
    return BuildingsNotStanding().empty();
}

std::vector<int> AutoPlayer::BuildingsNotStanding() const {
    std::vector<int> ids;
    for (const Generator* generator : _generators->Generators()) {
        if (_generators->GetTier(generator->GeneratorID()) == 0) {
            ids.push_back(generator->GeneratorID());
        }
    }
    return ids;
}

void AutoPlayer::TakeNewTown() {
    if (!WantsNewTown()) {
        return;
    }
    _towns->FoundNewTown();
    ++_starts;
    ++_newTownsFounded;
    // The town starts again: its buildings are built anew.
    _built.clear();
    NoteBuiltGenerators();
    Note("new town founded (bonus +" + TextFormatter::ToString(_towns->TownBonus() * 100.0) + " %)");
}

void AutoPlayer::NoteBuiltGenerators() {
    for (const int id : _generators->UnlockedGenerators()) {
        if (_generators->GetTier(id) > 0 && _built.insert(id).second) {
            Note("built " + _generators->GetName(id));
        }
    }
}

void AutoPlayer::Note(const std::string& text) {
    _milestones.push_back(Milestone{world().Time(), text});
    if (_log != nullptr) {
        *_log << "[" << TextFormatter::ToTime(static_cast<float>(world().Time()), true) << "] " << text
              << "\n";
    }
}
