#include "core/CatalogueLoader.h"

#include "core/CatalogueCheck.h"
#include "core/CatalogueReader.h"
#include "core/DataProvider.h"
#include "core/HeroesDataProvider.h"
#include "core/Resources.h"
#include "core/StoriesDataProvider.h"
#include "engine/EmbeddedAssets.h"
#include "meta/TimeSkipLevel.h"
#include "rewards/CardRewardType.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <optional>
#include <set>
#include <sstream>

namespace {

using Json = nlohmann::json;

// A new game unlocks the generators at positions 0 and 8.
constexpr std::size_t MinimumGenerators = 9;
constexpr std::size_t DailyRewardDays = 20;
// Product ids 0 to 5 of the store.
constexpr std::size_t StoreProductCount = 6;
constexpr int MaximumUnlockPoints = 10;
// The level panel shows the gold and the bolt entry of every generator's level cost, and the
// upgrades panel the bolt entry of every upgrade's price.
constexpr std::size_t MinimumCostEntries = static_cast<std::size_t>(Resources::Bolt) + 1;
constexpr std::size_t ResourceKinds = static_cast<std::size_t>(ResourceKindCount);
// The pick-up arrays by resource cover gold and gems.
constexpr std::size_t CollectibleKinds = static_cast<std::size_t>(Resources::Gems) + 1;
// Catalogue files are small; anything bigger is not content.
constexpr std::uintmax_t MaximumFileBytes = 16u * 1024u * 1024u;

// ---- Field lists, one per record, in declaration order ----

void ReadFields(CatalogueReader& reader, GameData& record) {
    reader.Field("ConsentGiven", record.ConsentGiven);
    reader.Field("NewGame", record.NewGame);
    reader.Field("RateMeVisited", record.RateMeVisited);
    reader.Field("TickTimer", record.TickTimer);
    reader.Field("AutoSaveTimer", record.AutoSaveTimer);
    reader.Field("DailyRewardIndex", record.DailyRewardIndex);
    reader.Field("LastDailyRewardCollectedTimestamp", record.LastDailyRewardCollectedTimestamp);
    reader.Field("DailyRewardTimer", record.DailyRewardTimer);
}

void ReadFields(CatalogueReader& reader, PlayerData& record) {
    reader.Field("Level", record.Level);
    reader.Field("Exp", record.Exp);
    reader.Field("LevelUpTresholds", record.LevelUpTresholds);
    reader.Field("LevelUpReward", record.LevelUpReward);
    reader.Field("LevelUpTexts", record.LevelUpTexts);
    reader.Field("LevelUpImage", record.LevelUpImage);
    reader.Field("NextGoalText", record.NextGoalText);
}

void ReadFields(CatalogueReader& reader, EconomyData& record) {
    reader.Field("Resources", record.Resources);
}

void ReadFields(CatalogueReader& reader, UpgradableData& record) {
    reader.Field("Type", record.Type);
    reader.Field("ID", record.ID);
    reader.Field("Name", record.Name);
    reader.Field("Description", record.Description);
    reader.Field("UpgradableImage", record.UpgradableImage);
    reader.Field("CurrentLevel", record.CurrentLevel);
    reader.Field("CurrentTier", record.CurrentTier);
    reader.Field("SameLevelsForEachTier", record.SameLevelsForEachTier);
    reader.Field("LevelsForTier", record.LevelsForTier);
    reader.Field("TicksForTierUpgrade", record.TicksForTierUpgrade);
    reader.Field("BaseUpgradeCosts", record.BaseUpgradeCosts);
    reader.Field("CostMultipler", record.CostMultipler);
    reader.Field("ExpPerTier", record.ExpPerTier);
    reader.Field("ObjectModels", record.ObjectModels);
    reader.Field("CurrentUpgradeTicks", record.CurrentUpgradeTicks);
    reader.Field("BeingUpgraded", record.BeingUpgraded);
    reader.Field("Unlocked", record.Unlocked);
    reader.Field("UnlockedOnLevel", record.UnlockedOnLevel);
}

void ReadFields(CatalogueReader& reader, GeneratorData& record) {
    ReadFields(reader, static_cast<UpgradableData&>(record));
    reader.Field("BaseResourceGeneration", record.BaseResourceGeneration);
    reader.Field("ResourceGenerationMultipler", record.ResourceGenerationMultipler);
    reader.Field("BaseResourceStorage", record.BaseResourceStorage);
    reader.Field("AllowMultipleGeneratePerTick", record.AllowMultipleGeneratePerTick);
    reader.Field("StoreGeneratedAmount", record.StoreGeneratedAmount);
    reader.Field("StoredResources", record.StoredResources);
    reader.Field("TicksRequiredToGenerate", record.TicksRequiredToGenerate);
    reader.Field("CurrentGenerateTicks", record.CurrentGenerateTicks);
    reader.Field("TicksPerClick", record.TicksPerClick);
    reader.Field("Active", record.Active);
    reader.Field("ReceiveTicks", record.ReceiveTicks);
    // The store needs an entry for every produced resource even when nothing is stored yet.
    if (!reader.Has("StoredResources")) {
        record.StoredResources.assign(record.BaseResourceGeneration.size(), 0.0);
    }
}

void ReadFields(CatalogueReader& reader, CharacterTypeData& record) {
    reader.Field("ID", record.ID);
    reader.Field("Name", record.Name);
    reader.Field("CharacterImage", record.CharacterImage);
    reader.Field("CharacterShadow", record.CharacterShadow);
    reader.Field("NeedsUnlocking", record.NeedsUnlocking);
    reader.Field("Unlocked", record.Unlocked);
    reader.Field("UnlockPoints", record.UnlockPoints);
    reader.Field("CannotBeRolled", record.CannotBeRolled);
    reader.Field("UnlockPointsTreshold", record.UnlockPointsTreshold);
}

void ReadFields(CatalogueReader& reader, DailyRewardData& record) {
    reader.Field("RewardType", record.RewardType);
    reader.Field("Image", record.Image);
    reader.Field("InactiveImage", record.InactiveImage);
    reader.Field("Index", record.Index);
    reader.Field("Amount", record.Amount);
}

void ReadFields(CatalogueReader& reader, QuestData& record) {
    reader.Field("ID", record.ID);
    reader.Field("Name", record.Name);
    reader.Field("TimeToComplete", record.TimeToComplete);
    reader.Field("Difficulty", record.Difficulty);
}

void ReadFields(CatalogueReader& reader, QuestUnitData& record) {
    reader.Field("ID", record.ID);
    reader.Field("Name", record.Name);
    reader.Field("Unlocked", record.Unlocked);
    reader.LiveOnly("CurrentQuest");
    reader.Field("LoadedQuestId", record.LoadedQuestId);
    reader.Field("CurrentQuestTicks", record.CurrentQuestTicks);
}

void ReadFields(CatalogueReader& reader, UpgradesData& record) {
    reader.Field("ID", record.ID);
    reader.Field("UpgradeImage", record.UpgradeImage);
    reader.Field("UgradeTitle", record.UgradeTitle);
    reader.Field("UgradeDescription", record.UgradeDescription);
    reader.Field("CostPerLevel", record.CostPerLevel);
    reader.Field("UnlockedOnLevel", record.UnlockedOnLevel);
    reader.Field("MaxLevel", record.MaxLevel);
    reader.Field("Level", record.Level);
    reader.Field("ModifierPerLevel", record.ModifierPerLevel);
    reader.Field("UpgradeType", record.UpgradeType);
}

void ReadFields(CatalogueReader& reader, AchivementData& record) {
    reader.Field("ID", record.ID);
    reader.Field("HasInfiniteGoal", record.HasInfiniteGoal);
    reader.Field("Title", record.Title);
    reader.Field("Description", record.Description);
    reader.Field("Image", record.Image);
    reader.Field("Level", record.Level);
    reader.Field("Goal", record.Goal);
    reader.Field("InfiniteGoal", record.InfiniteGoal);
    reader.Field("CurrentPoints", record.CurrentPoints);
    reader.Field("Reward", record.Reward);
    reader.Field("CollectedIndex", record.CollectedIndex);
    reader.Field("UnlockedOnLevel", record.UnlockedOnLevel);
    reader.Field("Type", record.Type);
    reader.Field("TypeIndex", record.TypeIndex);
}

void ReadFields(CatalogueReader& reader, IAPStoreData& record) {
    reader.Field("PremiumPrices", record.PremiumPrices);
    reader.Field("PremiumAmounts", record.PremiumAmounts);
    reader.Field("CardsChests", record.CardsChests);
    reader.Field("ChestsPrices", record.ChestsPrices);
    reader.Field("ChestsPackAmount", record.ChestsPackAmount);
    reader.Field("ChestsPackPrice", record.ChestsPackPrice);
    reader.Field("LastTimePromoWasProposed", record.LastTimePromoWasProposed);
    reader.Field("PromoDisplayed", record.PromoDisplayed);
}

void ReadFields(CatalogueReader& reader, VideoData& record) {
    reader.Field("LastVideoRevardTimestamp", record.LastVideoRevardTimestamp);
    reader.Field("LastVideoRevardTimestampChest", record.LastVideoRevardTimestampChest);
    reader.Field("LastVideoRevardTimestampSkipTime", record.LastVideoRevardTimestampSkipTime);
    reader.Field("TimeToGetRewardVideo", record.TimeToGetRewardVideo);
    reader.Field("TimeToGetChestRewardVideo", record.TimeToGetChestRewardVideo);
    reader.Field("TimeToGetSkipTimeRewardVideo", record.TimeToGetSkipTimeRewardVideo);
    reader.Field("GemsForVideo", record.GemsForVideo);
    reader.Field("TimeSkipTicksForVideo", record.TimeSkipTicksForVideo);
    reader.Field("GemsForAchivementVideo", record.GemsForAchivementVideo);
    reader.Field("AchivementVideoConsumed", record.AchivementVideoConsumed);
    reader.Field("LevelUpVideoMultipler", record.LevelUpVideoMultipler);
    reader.Field("UpgradeTimerReductionTresholds", record.UpgradeTimerReductionTresholds);
    reader.Field("UpgradeTimeReduction", record.UpgradeTimeReduction);
    reader.Field("TimeSkipForAdventureVideo", record.TimeSkipForAdventureVideo);
}

void ReadFields(CatalogueReader& reader, ChestData& record) {
    reader.LiveOnly("CurrentRewardCards");
    reader.Field("ChanceForLevelUp", record.ChanceForLevelUp);
    reader.Field("ChanceForCharacter", record.ChanceForCharacter);
    reader.Field("ChanceForResource", record.ChanceForResource);
}

void ReadFields(CatalogueReader& reader, PremiumCurrencyData& record) {
    reader.Field("UpgradeTimerReductionTresholds", record.UpgradeTimerReductionTresholds);
    reader.Field("UpgradeTimeReduction", record.UpgradeTimeReduction);
    reader.Field("UpgradeGemsCost", record.UpgradeGemsCost);
    reader.Field("PointBuyGemsCost", record.PointBuyGemsCost);
}

void ReadFields(CatalogueReader& reader, CollectiblesData& record) {
    reader.Field("TicksTresholds", record.TicksTresholds);
    reader.Field("SpawnersAmounts", record.SpawnersAmounts);
    reader.Field("ResourceLevelMultipler", record.ResourceLevelMultipler);
    reader.Field("ResourcesToGet", record.ResourcesToGet);
    reader.Field("IsPremiumResource", record.IsPremiumResource);
    reader.Field("ResourceSpawnersCount", record.ResourceSpawnersCount);
    reader.Field("TicksToSpawn", record.TicksToSpawn);
    reader.Field("CurrentTicks", record.CurrentTicks);
}

void ReadFields(CatalogueReader& reader, BoostsData& record) {
    reader.Field("TicksForTimeSkip", record.TicksForTimeSkip);
    reader.Field("CostForTimeSkip", record.CostForTimeSkip);
}

void ReadFields(CatalogueReader& reader, RewardsData& record) {
    reader.LiveOnly("CurrentRewardCards");
    reader.Field("ChanceForReward", record.ChanceForReward);
    reader.Field("SecondsOfGeneratorsGold", record.SecondsOfGeneratorsGold);
    reader.Field("GemsAmount", record.GemsAmount);
    reader.Field("BoltsAmount", record.BoltsAmount);
    reader.Field("HeroAmount", record.HeroAmount);
    reader.Field("GeneratorAmount", record.GeneratorAmount);
}

void ReadFields(CatalogueReader& reader, StoryCharacterData& record) {
    reader.Field("ID", record.ID);
    reader.Field("Name", record.Name);
    reader.Field("Images", record.Images);
}

// Stories are referred to by StoryID and speakers by ID in the content; the pointers are set once
// every array is loaded.
struct TriggerLinks {
    std::optional<int> RequiredStory;
    std::optional<int> TriggeredStory;
};

void ReadFields(CatalogueReader& reader, StoryTriggerData& record, TriggerLinks& links) {
    reader.Field("RequiresLevel", record.RequiresLevel);
    reader.Field("RequiredLevel", record.RequiredLevel);
    reader.Field("RequiresGeneratorLevel", record.RequiresGeneratorLevel);
    reader.Field("GeneratorID", record.GeneratorID);
    reader.Field("GeneratorLevel", record.GeneratorLevel);
    reader.Field("RequiresPreviousStory", record.RequiresPreviousStory);
    reader.Field("RequiredStory", links.RequiredStory);
    reader.Field("CheckChoice", record.CheckChoice);
    reader.Field("RigthChoice", record.RigthChoice);
    reader.Field("TriggeredStory", links.TriggeredStory);
}

void ReadFields(CatalogueReader& reader, StoryData& record, std::vector<int>& speakerIds) {
    reader.Field("StoryID", record.StoryID);
    reader.Field("Title", record.Title);
    reader.Field("DialogPanelImageID", record.DialogPanelImageID);
    reader.Field("Dialogs", record.Dialogs);
    reader.Field("Characters", speakerIds);
    reader.Field("CharactersPoses", record.CharactersPoses);
    reader.Field("HasChoice", record.HasChoice);
    reader.Field("Finished", record.Finished);
    reader.Field("RightChoicePicked", record.RightChoicePicked);
    reader.Field("HasChestReward", record.HasChestReward);
    reader.Field("HasCoinsReward", record.HasCoinsReward);
    reader.Field("CoinsAmount", record.CoinsAmount);
    reader.Field("HasGemsReward", record.HasGemsReward);
    reader.Field("GemsAmount", record.GemsAmount);
    reader.Field("StartsTickBoost", record.StartsTickBoost);
}

void ReadFields(CatalogueReader& reader, MainHeroData& record) {
    reader.Field("AdventureRunning", record.AdventureRunning);
    reader.Field("CurrentAdventure", record.CurrentAdventure);
    reader.Field("CostToSkipAdventure", record.CostToSkipAdventure);
    reader.Field("VideoTimeSkipUsed", record.VideoTimeSkipUsed);
}

void ReadFields(CatalogueReader& reader, AdventureData& record) {
    reader.Field("ID", record.ID);
    reader.Field("AdventureCompletionTime", record.AdventureCompletionTime);
    reader.Field("CurrentAdventureTime", record.CurrentAdventureTime);
    reader.Field("AdventureLevel", record.AdventureLevel);
    reader.Field("AdventureDifficulty", record.AdventureDifficulty);
    reader.LiveOnly("TeamOnAdventure");
    reader.Field("TeamOnAdventureID", record.TeamOnAdventureID);
}

void ReadFields(CatalogueReader& reader, HeroData& record) {
    reader.Field("ID", record.ID);
    reader.Field("Name", record.Name);
    reader.Field("HeroImage", record.HeroImage);
    reader.Field("Unlocked", record.Unlocked);
    reader.Field("StartingLevel", record.StartingLevel);
    reader.Field("CurrentLevel", record.CurrentLevel);
    reader.Field("MaxLevel", record.MaxLevel);
    reader.Field("PossiblePositions", record.PossiblePositions);
}

void ReadFields(CatalogueReader& reader, HeroTeamData& record) {
    reader.Field("ID", record.ID);
    reader.Field("AssignedHeroes", record.AssignedHeroes);
    reader.Field("PositionsTypes", record.PositionsTypes);
    reader.Field("Formation", record.Formation);
    reader.LiveOnly("CurrentAdventure");
    reader.Field("CurrentAdventureID", record.CurrentAdventureID);
}

std::string Index(std::size_t i) {
    return "[" + std::to_string(i) + "]";
}

// The text of a JSON library error without its "[json.exception...] " tag.
std::string JsonProblem(const std::exception& error) {
    std::string text = error.what();
    if (const auto tagEnd = text.find("] ");
        text.rfind("[json.exception", 0) == 0 && tagEnd != std::string::npos) {
        text.erase(0, tagEnd + 2);
    }
    return text;
}

// One load: the parsed files, where each section came from, and the errors found so far.
class CatalogueBuild {
public:
    CatalogueBuild(DataProvider& data, StoriesDataProvider& stories, HeroesDataProvider& heroes)
        : _data(data), _stories(stories), _heroes(heroes) {
        Reset();
    }

    void AddError(std::string error) { _errors.push_back(std::move(error)); }

    void AddFile(const std::string& file, const std::string& text) {
        const auto document = Parse(file, text);
        if (!document) {
            return;
        }
        if (!document->is_object()) {
            AddError(file + CatalogueReader::Expected("an object of sections", *document));
            return;
        }
        const Json& kept = _documents.emplace_back(*document);
        for (const auto& item : kept.items()) {
            const std::string& name = item.key();
            if (name == "StoryWaitingToBeRun") {
                AddError(file + ": " + name + ": is set by the game while it runs and cannot be authored");
                continue;
            }
            if (!FindSection(name)) {
                AddError(file + ": " + name + ": unknown section");
                continue;
            }
            if (const auto given = _sources.find(name); given != _sources.end()) {
                AddError(file + ": " + name + ": section already given in " + given->second.File);
                continue;
            }
            _sources.emplace(name, Source{file, &item.value()});
        }
    }

    CatalogueLoadResult Finish() {
        for (const auto& section : Sections()) {
            if (_sources.count(section.Name) == 0) {
                AddError(std::string("catalogue: ") + section.Name + ": section is missing");
            } else {
                section.Read();
            }
        }
        // Rules on each record first, then the references between records.
        for (const auto& section : Sections()) {
            if (Present(section.Name) && section.Check) {
                section.Check();
            }
        }
        Link();
        CatalogueLoadResult result;
        result.Ok = _errors.empty();
        result.Errors = std::move(_errors);
        return result;
    }

private:
    struct Source {
        std::string File;
        const Json* Value = nullptr;
    };
    struct Section {
        const char* Name;
        std::function<void()> Read;
        std::function<void()> Check;
    };

    void Reset() {
        _data.GameData = {};
        _data.PlayerData = {};
        _data.EconomyData = {};
        _data.GeneratorsData.clear();
        _data.CharacterTypesData.clear();
        _data.DailyRewardsData.clear();
        _data.QuestsData.clear();
        _data.QuestUnitsData.clear();
        _data.UpgradesData.clear();
        _data.AchivementsData.clear();
        _data.IAPStoreData = {};
        _data.VideoData = {};
        _data.ChestData = {};
        _data.PremiumCurrencyData = {};
        _data.CollectiblesData = {};
        _data.BoostsData = {};
        _data.RewardsData = {};
        _stories.CharactersData.clear();
        _stories.TriggersData.clear();
        _stories.StoriesData.clear();
        _stories.StoryWaitingToBeRun = nullptr;
        _heroes.MainHeroData = {};
        _heroes.AdventuresData.clear();
        _heroes.HeroesData.clear();
        _heroes.HeroTeamsData.clear();
    }

    // Parses one file; duplicate keys are errors, since the JSON library would keep only one.
    std::optional<Json> Parse(const std::string& file, const std::string& text) {
        std::vector<std::set<std::string>> openObjects;
        std::set<std::string> duplicates;
        const Json::parser_callback_t watchKeys = [&](int, Json::parse_event_t event, Json& parsed) {
            if (event == Json::parse_event_t::object_start) {
                openObjects.emplace_back();
            } else if (event == Json::parse_event_t::object_end) {
                openObjects.pop_back();
            } else if (event == Json::parse_event_t::key &&
                       !openObjects.back().insert(parsed.get<std::string>()).second) {
                duplicates.insert(parsed.get<std::string>());
            }
            return true;
        };
        try {
            Json document = Json::parse(text, watchKeys);
            for (const auto& key : duplicates) {
                AddError(file + ": " + key + ": appears twice in one object");
            }
            return document;
        } catch (const Json::exception& error) {
            AddError(file + ": invalid JSON: " + JsonProblem(error));
            return std::nullopt;
        }
    }

    bool Present(const std::string& section) const { return _sources.count(section) != 0; }
    const std::string& FileOf(const std::string& section) const { return _sources.at(section).File; }

    // "generators.json: GeneratorsData[3] (ID 4)" for a record of an array, as read.
    const std::string& Where(const std::string& section, std::size_t index) const {
        return _labels.at(section).at(index);
    }
    CatalogueCheck Record(const std::string& section, std::size_t index) {
        return CatalogueCheck(Where(section, index), _errors);
    }
    // "game.json: GameData" for a single record.
    CatalogueCheck Single(const std::string& section) {
        return CatalogueCheck(FileOf(section) + ": " + section, _errors);
    }
    // For rules on a whole array: "generators.json: GeneratorsData: ...".
    CatalogueCheck File(const std::string& section) { return CatalogueCheck(FileOf(section), _errors); }

    template <class T> void ReadSingle(const std::string& section, T& record) {
        const Source& source = _sources.at(section);
        const std::string where = source.File + ": " + section;
        if (!source.Value->is_object()) {
            AddError(where + CatalogueReader::Expected("an object", *source.Value));
            return;
        }
        CatalogueReader reader(*source.Value, where, _errors);
        ReadFields(reader, record);
        reader.Finish();
    }

    // Reads an array of records; `readOne(reader, record, index)` reads the fields of one.
    template <class T, class ReadOne>
    void ReadArray(const std::string& section, std::vector<T>& records, ReadOne readOne,
                   const char* idKey = "ID") {
        const Source& source = _sources.at(section);
        auto& labels = _labels[section];
        if (!source.Value->is_array()) {
            AddError(source.File + ": " + section +
                     CatalogueReader::Expected("an array of records", *source.Value));
            return;
        }
        const Json& items = *source.Value;
        records.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            std::string where = source.File + ": " + section + Index(i);
            if (idKey != nullptr && items[i].is_object()) {
                if (const auto id = items[i].find(idKey); id != items[i].end() && id->is_number_integer()) {
                    where += std::string(" (") + idKey + " " + id->dump() + ")";
                }
            }
            labels.push_back(where);
            if (!items[i].is_object()) {
                AddError(where + CatalogueReader::Expected("an object", items[i]));
                continue;
            }
            CatalogueReader reader(items[i], where, _errors);
            readOne(reader, records[i], i);
            reader.Finish();
        }
    }
    template <class T> void ReadArray(const std::string& section, std::vector<T>& records) {
        ReadArray(section, records,
                  [](CatalogueReader& reader, T& record, std::size_t) { ReadFields(reader, record); });
    }

    // Ids must be unique within an array: lookups take the first match.
    template <class T, class GetId>
    void UniqueIds(const std::string& section, const std::vector<T>& records, GetId id,
                   const char* field = "ID") {
        std::map<int, std::size_t> first;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const auto [found, inserted] = first.emplace(id(records[i]), i);
            if (!inserted) {
                Record(section, i)
                    .Fail(field, std::to_string(id(records[i])) + " is already the id of " + section +
                                     Index(found->second));
            }
        }
    }
    // Ids that the interface walks as 0 to count - 1.
    template <class T> void IdsFromZero(const std::string& section, const std::vector<T>& records) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            Record(section, i).Within("ID", records[i].ID, 0, static_cast<int>(records.size()) - 1);
        }
        UniqueIds(section, records, [](const T& record) { return record.ID; });
    }

    static std::optional<std::size_t> FindSection(const std::string& name) {
        static const std::vector<std::string> names{
            "GameData",           "PlayerData",          "EconomyData",      "GeneratorsData",
            "CharacterTypesData", "DailyRewardsData",    "QuestsData",       "QuestUnitsData",
            "UpgradesData",       "AchivementsData",     "IAPStoreData",     "VideoData",
            "ChestData",          "PremiumCurrencyData", "CollectiblesData", "BoostsData",
            "RewardsData",        "CharactersData",      "TriggersData",     "StoriesData",
            "MainHeroData",       "AdventuresData",      "HeroesData",       "HeroTeamsData"};
        const auto found = std::find(names.begin(), names.end(), name);
        if (found == names.end()) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(found - names.begin());
    }

    // Every authored section in holder order, with its reader and its rules.
    const std::vector<Section>& Sections() {
        if (_sections.empty()) {
            _sections = {
                {"GameData", [this] { ReadSingle("GameData", _data.GameData); }, [this] { CheckGameData(); }},
                {"PlayerData", [this] { ReadSingle("PlayerData", _data.PlayerData); },
                 [this] { CheckPlayer(); }},
                {"EconomyData", [this] { ReadSingle("EconomyData", _data.EconomyData); },
                 [this] {
                     Single("EconomyData").ExactSize("Resources", _data.EconomyData.Resources, ResourceKinds);
                 }},
                {"GeneratorsData", [this] { ReadArray("GeneratorsData", _data.GeneratorsData); },
                 [this] { CheckGenerators(); }},
                {"CharacterTypesData", [this] { ReadArray("CharacterTypesData", _data.CharacterTypesData); },
                 [this] { CheckCharacters(); }},
                {"DailyRewardsData", [this] { ReadArray("DailyRewardsData", _data.DailyRewardsData); },
                 [this] { CheckDailyRewards(); }},
                {"QuestsData", [this] { ReadArray("QuestsData", _data.QuestsData); },
                 [this] { CheckQuests(); }},
                {"QuestUnitsData", [this] { ReadArray("QuestUnitsData", _data.QuestUnitsData); },
                 [this] {
                     UniqueIds("QuestUnitsData", _data.QuestUnitsData,
                               [](const QuestUnitData& u) { return u.ID; });
                 }},
                {"UpgradesData", [this] { ReadArray("UpgradesData", _data.UpgradesData); },
                 [this] { CheckUpgrades(); }},
                {"AchivementsData", [this] { ReadArray("AchivementsData", _data.AchivementsData); },
                 [this] { CheckAchivements(); }},
                {"IAPStoreData", [this] { ReadSingle("IAPStoreData", _data.IAPStoreData); },
                 [this] { CheckStore(); }},
                {"VideoData", [this] { ReadSingle("VideoData", _data.VideoData); },
                 [this] { CheckVideos(); }},
                {"ChestData", [this] { ReadSingle("ChestData", _data.ChestData); },
                 [this] { CheckChests(); }},
                {"PremiumCurrencyData",
                 [this] { ReadSingle("PremiumCurrencyData", _data.PremiumCurrencyData); },
                 [this] { CheckPremiumCurrency(); }},
                {"CollectiblesData", [this] { ReadSingle("CollectiblesData", _data.CollectiblesData); },
                 [this] { CheckCollectibles(); }},
                {"BoostsData", [this] { ReadSingle("BoostsData", _data.BoostsData); },
                 [this] { CheckBoosts(); }},
                {"RewardsData", [this] { ReadSingle("RewardsData", _data.RewardsData); },
                 [this] { CheckRewards(); }},
                {"CharactersData", [this] { ReadArray("CharactersData", _stories.CharactersData); },
                 [this] {
                     UniqueIds("CharactersData", _stories.CharactersData,
                               [](const StoryCharacterData& c) { return c.ID; });
                 }},
                {"TriggersData",
                 [this] {
                     _triggerLinks.assign(JsonArraySize("TriggersData"), {});
                     ReadArray(
                         "TriggersData", _stories.TriggersData,
                         [this](CatalogueReader& reader, StoryTriggerData& trigger, std::size_t i) {
                             ReadFields(reader, trigger, _triggerLinks[i]);
                         },
                         nullptr);
                 },
                 nullptr},
                {"StoriesData",
                 [this] {
                     _storySpeakers.assign(JsonArraySize("StoriesData"), {});
                     ReadArray(
                         "StoriesData", _stories.StoriesData,
                         [this](CatalogueReader& reader, StoryData& story, std::size_t i) {
                             ReadFields(reader, story, _storySpeakers[i]);
                         },
                         "StoryID");
                 },
                 [this] { CheckStories(); }},
                {"MainHeroData", [this] { ReadSingle("MainHeroData", _heroes.MainHeroData); },
                 [this] {
                     Single("MainHeroData")
                         .AtLeast("CostToSkipAdventure", _heroes.MainHeroData.CostToSkipAdventure, 0);
                 }},
                {"AdventuresData", [this] { ReadArray("AdventuresData", _heroes.AdventuresData); },
                 [this] { CheckAdventures(); }},
                {"HeroesData", [this] { ReadArray("HeroesData", _heroes.HeroesData); },
                 [this] { CheckHeroes(); }},
                {"HeroTeamsData", [this] { ReadArray("HeroTeamsData", _heroes.HeroTeamsData); },
                 [this] { CheckTeams(); }},
            };
        }
        return _sections;
    }

    std::size_t JsonArraySize(const std::string& section) const {
        const Json& value = *_sources.at(section).Value;
        return value.is_array() ? value.size() : 0;
    }

    // ---- Rules on single records and arrays ----

    void CheckGameData() {
        const GameData& record = _data.GameData;
        auto check = Single("GameData");
        check.Above("TickTimer", record.TickTimer, 0.0f);
        check.AtLeast("AutoSaveTimer", record.AutoSaveTimer, 1);
        check.AtLeast("DailyRewardTimer", record.DailyRewardTimer, 0.0f);
        check.Within("DailyRewardIndex", record.DailyRewardIndex, 0, static_cast<int>(DailyRewardDays));
    }

    void CheckPlayer() {
        const PlayerData& record = _data.PlayerData;
        auto check = Single("PlayerData");
        // Every table is indexed by the level, the thresholds also by the level - 1.
        check.NotEmpty("LevelUpTresholds", record.LevelUpTresholds);
        if (!record.LevelUpTresholds.empty()) {
            check.Above("LevelUpTresholds[0]", record.LevelUpTresholds[0], 0.0);
            check.Within("Level", record.Level, 0, static_cast<int>(record.LevelUpTresholds.size()) - 1);
        }
        check.Increasing("LevelUpTresholds", record.LevelUpTresholds);
        check.MinSize("LevelUpTexts", record.LevelUpTexts, record.LevelUpTresholds.size());
        check.MinSize("LevelUpImage", record.LevelUpImage, record.LevelUpTresholds.size());
        check.MinSize("NextGoalText", record.NextGoalText, record.LevelUpTresholds.size());
    }

    void CheckGenerators() {
        const auto& generators = _data.GeneratorsData;
        File("GeneratorsData").MinSize("GeneratorsData", generators, MinimumGenerators);
        UniqueIds("GeneratorsData", generators, [](const GeneratorData& g) { return g.ID; });
        for (std::size_t i = 0; i < generators.size(); ++i) {
            const GeneratorData& g = generators[i];
            auto check = Record("GeneratorsData", i);
            check.NotEmpty("LevelsForTier", g.LevelsForTier);
            if (g.SameLevelsForEachTier && !g.LevelsForTier.empty()) {
                check.AtLeast("LevelsForTier[0]", g.LevelsForTier[0], 1);
            } else if (!g.SameLevelsForEachTier) {
                check.AllAtLeast("LevelsForTier", g.LevelsForTier, 0);
                check.Increasing("LevelsForTier", g.LevelsForTier);
            }
            check.AtLeast("TicksForTierUpgrade", g.TicksForTierUpgrade, 1);
            check.MinSize("BaseUpgradeCosts", g.BaseUpgradeCosts, MinimumCostEntries);
            check.MaxSize("BaseUpgradeCosts", g.BaseUpgradeCosts, ResourceKinds);
            check.AllAtLeast("BaseUpgradeCosts", g.BaseUpgradeCosts, 0.0);
            check.Above("CostMultipler", g.CostMultipler, 0.0f);
            check.NotEmpty("ObjectModels", g.ObjectModels);
            // Every generator is asked for its gold rate and gold capacity.
            check.NotEmpty("BaseResourceGeneration", g.BaseResourceGeneration);
            check.MaxSize("BaseResourceGeneration", g.BaseResourceGeneration, ResourceKinds);
            check.ExactSize("ResourceGenerationMultipler", g.ResourceGenerationMultipler,
                            g.BaseResourceGeneration.size());
            check.MinSize("BaseResourceStorage", g.BaseResourceStorage,
                          std::max<std::size_t>(1, g.BaseResourceGeneration.size()));
            check.MaxSize("BaseResourceStorage", g.BaseResourceStorage, ResourceKinds);
            check.MinSize("StoredResources", g.StoredResources, g.BaseResourceGeneration.size());
            check.MaxSize("StoredResources", g.StoredResources, ResourceKinds);
            check.AtLeast("TicksRequiredToGenerate", g.TicksRequiredToGenerate, 1);
            check.AtLeast("TicksPerClick", g.TicksPerClick, 0);
            check.AtLeast("UnlockedOnLevel", g.UnlockedOnLevel, 0);
        }
    }

    void CheckCharacters() {
        const auto& characters = _data.CharacterTypesData;
        IdsFromZero("CharacterTypesData", characters);
        for (std::size_t i = 0; i < characters.size(); ++i) {
            auto check = Record("CharacterTypesData", i);
            check.Within("UnlockPoints", characters[i].UnlockPoints, 0, MaximumUnlockPoints);
            check.AtLeast("UnlockPointsTreshold", characters[i].UnlockPointsTreshold, 1);
        }
    }

    void CheckDailyRewards() {
        const auto& days = _data.DailyRewardsData;
        File("DailyRewardsData").MinSize("DailyRewardsData", days, DailyRewardDays);
        for (std::size_t i = 0; i < days.size(); ++i) {
            auto check = Record("DailyRewardsData", i);
            check.AtLeast("Amount", days[i].Amount, 0);
            if (days[i].RewardType == DailyRewardType::Resource) {
                check.Within("Index", days[i].Index, 0, ResourceKindCount - 1);
            }
        }
    }

    void CheckQuests() {
        const auto& quests = _data.QuestsData;
        UniqueIds("QuestsData", quests, [](const QuestData& q) { return q.ID; });
        for (std::size_t i = 0; i < quests.size(); ++i) {
            auto check = Record("QuestsData", i);
            // The save file writes 0 for a unit on no quest.
            check.AtLeast("ID", quests[i].ID, 1);
            check.AtLeast("TimeToComplete", quests[i].TimeToComplete, 1);
            check.AtLeast("Difficulty", quests[i].Difficulty, 0);
        }
    }

    void CheckUpgrades() {
        const auto& upgrades = _data.UpgradesData;
        IdsFromZero("UpgradesData", upgrades);
        for (std::size_t i = 0; i < upgrades.size(); ++i) {
            auto check = Record("UpgradesData", i);
            check.AtLeast("MaxLevel", upgrades[i].MaxLevel, 0);
            check.MinSize("CostPerLevel", upgrades[i].CostPerLevel, MinimumCostEntries);
            check.MaxSize("CostPerLevel", upgrades[i].CostPerLevel, ResourceKinds);
            check.AllAtLeast("CostPerLevel", upgrades[i].CostPerLevel, 0.0);
        }
        // The rules ask for the total of these four types.
        for (const auto type : {UpgradeType::GenerateAmount, UpgradeType::QuestSpeed,
                                UpgradeType::CollectiblesAmount, UpgradeType::OfflineTime}) {
            const bool found = std::any_of(upgrades.begin(), upgrades.end(),
                                           [type](const UpgradesData& u) { return u.UpgradeType == type; });
            File("UpgradesData")
                .Require(found, "UpgradesData",
                         std::string("needs at least one upgrade of type ") +
                             std::string(EnumNames<UpgradeType>::Names[static_cast<std::size_t>(type)]));
        }
    }

    void CheckAchivements() {
        const auto& achivements = _data.AchivementsData;
        IdsFromZero("AchivementsData", achivements);
        for (std::size_t i = 0; i < achivements.size(); ++i) {
            const AchivementData& a = achivements[i];
            auto check = Record("AchivementsData", i);
            check.NotEmpty("Goal", a.Goal);
            if (!a.Goal.empty()) {
                check.Above("Goal[0]", a.Goal[0], 0.0);
            }
            // An endless ladder uses only the first goal and reward.
            if (a.HasInfiniteGoal) {
                check.NotEmpty("Reward", a.Reward);
                // Each step of an endless ladder is this much further on; at 0 or less every step
                // is reached at once and it pays without end.
                check.Above("InfiniteGoal", a.InfiniteGoal, 0.0);
            } else {
                check.Increasing("Goal", a.Goal);
                check.MinSize("Reward", a.Reward, std::max<std::size_t>(1, a.Goal.size()));
            }
            check.AllAtLeast("Reward", a.Reward, 0.0);
            if (a.Type == AchivementType::Resource) {
                check.Within("TypeIndex", a.TypeIndex, 0, ResourceKindCount - 1);
            }
        }
    }

    void CheckStore() {
        const IAPStoreData& record = _data.IAPStoreData;
        auto check = Single("IAPStoreData");
        check.ExactSize("PremiumPrices", record.PremiumPrices, StoreProductCount);
        check.ExactSize("PremiumAmounts", record.PremiumAmounts, StoreProductCount);
        check.AllAtLeast("PremiumAmounts", record.PremiumAmounts, 0.0);
        check.ExactSize("CardsChests", record.CardsChests, static_cast<std::size_t>(ChestLevelCount));
        check.MinSize("ChestsPrices", record.ChestsPrices, static_cast<std::size_t>(ChestLevelCount));
        check.AllAtLeast("ChestsPrices", record.ChestsPrices, 0.0);
        check.AtLeast("ChestsPackAmount", record.ChestsPackAmount, 0);
        check.AtLeast("ChestsPackPrice", record.ChestsPackPrice, 0.0);
    }

    void CheckVideos() {
        const VideoData& record = _data.VideoData;
        auto check = Single("VideoData");
        check.AtLeast("TimeToGetRewardVideo", record.TimeToGetRewardVideo, 0.0f);
        check.AtLeast("TimeToGetChestRewardVideo", record.TimeToGetChestRewardVideo, 0.0f);
        check.AtLeast("TimeToGetSkipTimeRewardVideo", record.TimeToGetSkipTimeRewardVideo, 0.0f);
        check.AtLeast("GemsForVideo", record.GemsForVideo, 0);
        check.AtLeast("TimeSkipTicksForVideo", record.TimeSkipTicksForVideo, 0);
        const auto slots = static_cast<std::size_t>(AchivementVideoSlotCount);
        // One amount per slot: an amount beyond the slots could never be paid.
        check.ExactSize("GemsForAchivementVideo", record.GemsForAchivementVideo, slots);
        check.ExactSize("AchivementVideoConsumed", record.AchivementVideoConsumed, slots);
        // The extra level-up reward is the reward times (multiplier - 1).
        check.AtLeast("LevelUpVideoMultipler", record.LevelUpVideoMultipler, 1);
        check.Increasing("UpgradeTimerReductionTresholds", record.UpgradeTimerReductionTresholds, false);
        check.AtLeast("UpgradeTimeReduction", record.UpgradeTimeReduction, 0.0f);
        check.AtLeast("TimeSkipForAdventureVideo", record.TimeSkipForAdventureVideo, 0);
    }

    void CheckChests() {
        const ChestData& record = _data.ChestData;
        auto check = Single("ChestData");
        check.AtLeast("ChanceForLevelUp", record.ChanceForLevelUp, 0);
        check.AtLeast("ChanceForCharacter", record.ChanceForCharacter, 0);
        check.AtLeast("ChanceForResource", record.ChanceForResource, 0);
        // The kind is drawn from 1 to MaxRoll - 1.
        check.Require(record.MaxRoll() >= 2, "ChanceForResource",
                      "the three chances must add up to at least 2, they add up to " +
                          std::to_string(record.MaxRoll()));
    }

    void CheckPremiumCurrency() {
        const PremiumCurrencyData& record = _data.PremiumCurrencyData;
        auto check = Single("PremiumCurrencyData");
        check.Increasing("UpgradeTimerReductionTresholds", record.UpgradeTimerReductionTresholds, false);
        check.AtLeast("UpgradeGemsCost", record.UpgradeGemsCost, 0.0);
        check.NotEmpty("PointBuyGemsCost", record.PointBuyGemsCost);
        check.AllAtLeast("PointBuyGemsCost", record.PointBuyGemsCost, 0.0);
    }

    void CheckCollectibles() {
        const CollectiblesData& record = _data.CollectiblesData;
        auto check = Single("CollectiblesData");
        // The two step tables are parallel.
        check.ExactSize("SpawnersAmounts", record.SpawnersAmounts, record.TicksTresholds.size());
        check.Increasing("SpawnersAmounts", record.SpawnersAmounts, false);
        check.AllAtLeast("TicksTresholds", record.TicksTresholds, 1);
        check.MinSize("ResourcesToGet", record.ResourcesToGet, CollectibleKinds);
        check.AllAtLeast("ResourcesToGet", record.ResourcesToGet, 0.0f);
        check.MinSize("IsPremiumResource", record.IsPremiumResource, CollectibleKinds);
        check.MinSize("ResourceSpawnersCount", record.ResourceSpawnersCount, CollectibleKinds);
        check.MinSize("CurrentTicks", record.CurrentTicks, CollectibleKinds);
        // Every counter of CurrentTicks is compared with its interval.
        check.MinSize("TicksToSpawn", record.TicksToSpawn,
                      std::max(CollectibleKinds, record.CurrentTicks.size()));
        check.AllAtLeast("TicksToSpawn", record.TicksToSpawn, 1);
    }

    void CheckBoosts() {
        const BoostsData& record = _data.BoostsData;
        auto check = Single("BoostsData");
        const auto levels = static_cast<std::size_t>(TimeSkipLevelCount);
        check.MinSize("TicksForTimeSkip", record.TicksForTimeSkip, levels);
        check.AllAtLeast("TicksForTimeSkip", record.TicksForTimeSkip, 0);
        check.MinSize("CostForTimeSkip", record.CostForTimeSkip, levels);
        check.AllAtLeast("CostForTimeSkip", record.CostForTimeSkip, 0);
    }

    void CheckRewards() {
        const RewardsData& record = _data.RewardsData;
        auto check = Single("RewardsData");
        check.MinSize("ChanceForReward", record.ChanceForReward,
                      static_cast<std::size_t>(CardRewardTypeCount));
        check.AllAtLeast("ChanceForReward", record.ChanceForReward, 0);
        if (record.ChanceForReward.size() >= static_cast<std::size_t>(CardRewardTypeCount)) {
            // Adventures deal resource and hero cards only; the kind is drawn from 1 to sum - 1.
            const int sum = record.ChanceForReward[static_cast<std::size_t>(CardRewardType::Resource)] +
                            record.ChanceForReward[static_cast<std::size_t>(CardRewardType::HeroUpgrade)];
            check.Require(sum >= 2, "ChanceForReward",
                          "the Resource and HeroUpgrade chances must add up to at least 2, they add up to " +
                              std::to_string(sum));
        }
        check.AtLeast("SecondsOfGeneratorsGold", record.SecondsOfGeneratorsGold, 0);
        using Range = std::pair<const char*, const std::vector<int>*>;
        const std::array<Range, 4> ranges{
            Range{"GemsAmount", &record.GemsAmount}, Range{"BoltsAmount", &record.BoltsAmount},
            Range{"HeroAmount", &record.HeroAmount}, Range{"GeneratorAmount", &record.GeneratorAmount}};
        // Each range is lowest, highest.
        for (const auto& [name, range] : ranges) {
            check.ExactSize(name, *range, 2);
            if (range->size() == 2) {
                check.AtLeast(std::string(name) + "[0]", (*range)[0], 0);
                check.AtLeast(std::string(name) + "[1]", (*range)[1], (*range)[0]);
            }
        }
    }

    void CheckStories() {
        const auto& stories = _stories.StoriesData;
        UniqueIds(
            "StoriesData", stories, [](const StoryData& s) { return s.StoryID; }, "StoryID");
        for (std::size_t i = 0; i < stories.size(); ++i) {
            const StoryData& s = stories[i];
            auto check = Record("StoriesData", i);
            const std::size_t lines = s.Dialogs.size();
            check.NotEmpty("Dialogs", s.Dialogs);
            // One entry serves every line; otherwise there is one per line.
            const auto perLine = [&](const char* field, std::size_t count) {
                check.Require(count == 1 || (count >= lines && count > 0), field,
                              "must have 1 entry or one per line (" + std::to_string(lines) + "), has " +
                                  std::to_string(count));
            };
            perLine("Characters", _storySpeakers[i].size());
            perLine("CharactersPoses", s.CharactersPoses.size());
            check.AllAtLeast("CharactersPoses", s.CharactersPoses, 0);
            check.AtLeast("DialogPanelImageID", s.DialogPanelImageID, 0);
            check.AtLeast("CoinsAmount", s.CoinsAmount, 0.0);
            check.AtLeast("GemsAmount", s.GemsAmount, 0.0);
        }
    }

    void CheckAdventures() {
        const auto& adventures = _heroes.AdventuresData;
        for (std::size_t i = 0; i < adventures.size(); ++i) {
            auto check = Record("AdventuresData", i);
            // The ladder moves by adding 1 to the id.
            check.Require(adventures[i].ID == static_cast<int>(i) + 1, "ID",
                          "must be " + std::to_string(i + 1) + " (ids run 1, 2, 3... in order), is " +
                              std::to_string(adventures[i].ID));
            check.AtLeast("AdventureCompletionTime", adventures[i].AdventureCompletionTime, 1);
        }
    }

    void CheckHeroes() {
        const auto& heroes = _heroes.HeroesData;
        UniqueIds("HeroesData", heroes, [](const HeroData& h) { return h.ID; });
        for (std::size_t i = 0; i < heroes.size(); ++i) {
            auto check = Record("HeroesData", i);
            // -1 marks an empty team position.
            check.AtLeast("ID", heroes[i].ID, 0);
            check.AtLeast("StartingLevel", heroes[i].StartingLevel, 0);
            check.AtLeast("MaxLevel", heroes[i].MaxLevel, heroes[i].StartingLevel);
        }
    }

    void CheckTeams() {
        const auto& teams = _heroes.HeroTeamsData;
        // The interface and the adventures use team 0.
        File("HeroTeamsData").NotEmpty("HeroTeamsData", teams);
        const auto positions = static_cast<std::size_t>(HeroTeamPositionCount);
        for (std::size_t i = 0; i < teams.size(); ++i) {
            auto check = Record("HeroTeamsData", i);
            // Teams are looked up by position.
            check.Require(teams[i].ID == static_cast<int>(i), "ID",
                          "must equal the team's position " + std::to_string(i) + ", is " +
                              std::to_string(teams[i].ID));
            check.ExactSize("PositionsTypes", teams[i].PositionsTypes, positions);
            check.ExactSize("AssignedHeroes", teams[i].AssignedHeroes, positions);
        }
    }

    // ---- References between records ----

    // The position of the first record with that id, as the game's lookups find it.
    template <class T, class GetId>
    static std::optional<std::size_t> FindId(const std::vector<T>& records, int id, GetId getId) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (getId(records[i]) == id) {
                return i;
            }
        }
        return std::nullopt;
    }
    template <class T> static bool HasId(const std::vector<T>& records, int id) {
        return FindId(records, id, [](const T& record) { return record.ID; }).has_value();
    }
    void RequireId(CatalogueCheck& check, const std::string& field, int id, const std::string& section,
                   bool exists) {
        check.Require(exists, field, "no record of " + section + " has the id " + std::to_string(id));
    }

    void Link() {
        LinkGeneratorReferences();
        LinkStories();
        LinkHeroes();
        CheckQuestsOutlastSpeedUps();
        if (Present("QuestUnitsData") && Present("QuestsData")) {
            const auto& units = _data.QuestUnitsData;
            for (std::size_t i = 0; i < units.size(); ++i) {
                if (units[i].LoadedQuestId != 0) {
                    auto check = Record("QuestUnitsData", i);
                    RequireId(check, "LoadedQuestId", units[i].LoadedQuestId, "QuestsData",
                              HasId(_data.QuestsData, units[i].LoadedQuestId));
                }
            }
        }
    }

    // The quest-speed upgrades take minutes off every quest; at their top levels each quest must
    // still last longer than nothing, or its progress divides by zero or less. Computed as the quest
    // rules do, in single precision.
    void CheckQuestsOutlastSpeedUps() {
        if (!Present("QuestsData") || !Present("UpgradesData") || !Present("GameData") ||
            !(_data.GameData.TickTimer > 0.0f)) {
            return;
        }
        float topModifier = 0.0f;
        for (const UpgradesData& upgrade : _data.UpgradesData) {
            if (upgrade.UpgradeType == UpgradeType::QuestSpeed) {
                topModifier += upgrade.ModifierPerLevel * static_cast<float>(upgrade.MaxLevel);
            }
        }
        const float ticksTakenOff = (topModifier * 60.0f) / _data.GameData.TickTimer;
        const auto& quests = _data.QuestsData;
        for (std::size_t i = 0; i < quests.size(); ++i) {
            const float ticks = static_cast<float>(quests[i].TimeToComplete) - ticksTakenOff;
            Record("QuestsData", i)
                .Require(ticks > 0.0f, "TimeToComplete",
                         "must be longer than the " + CatalogueCheck::Text(ticksTakenOff) +
                             " ticks the quest-speed upgrades of UpgradesData take off at their top "
                             "levels, is " +
                             CatalogueCheck::Text(quests[i].TimeToComplete));
        }
    }

    void LinkGeneratorReferences() {
        const auto& generators = _data.GeneratorsData;
        if (!Present("GeneratorsData")) {
            return;
        }
        if (Present("DailyRewardsData")) {
            const auto& days = _data.DailyRewardsData;
            for (std::size_t i = 0; i < days.size(); ++i) {
                auto check = Record("DailyRewardsData", i);
                if (days[i].RewardType == DailyRewardType::Generator) {
                    RequireId(check, "Index", days[i].Index, "GeneratorsData",
                              HasId(generators, days[i].Index));
                } else if (days[i].RewardType == DailyRewardType::Character &&
                           Present("CharacterTypesData")) {
                    RequireId(check, "Index", days[i].Index, "CharacterTypesData",
                              HasId(_data.CharacterTypesData, days[i].Index));
                }
            }
        }
        if (Present("AchivementsData")) {
            const auto& achivements = _data.AchivementsData;
            for (std::size_t i = 0; i < achivements.size(); ++i) {
                if (achivements[i].Type == AchivementType::Generator) {
                    auto check = Record("AchivementsData", i);
                    RequireId(check, "TypeIndex", achivements[i].TypeIndex, "GeneratorsData",
                              HasId(generators, achivements[i].TypeIndex));
                }
            }
        }
        if (Present("TriggersData")) {
            const auto& triggers = _stories.TriggersData;
            for (std::size_t i = 0; i < triggers.size(); ++i) {
                if (triggers[i].RequiresGeneratorLevel) {
                    auto check = Record("TriggersData", i);
                    RequireId(check, "GeneratorID", triggers[i].GeneratorID, "GeneratorsData",
                              HasId(generators, triggers[i].GeneratorID));
                }
            }
        }
        if (Present("PremiumCurrencyData")) {
            // A level bought with gems is priced by the tier; under the threshold rule a
            // generator's tiers run from 0 to the number of thresholds.
            std::size_t tiers = 1;
            for (const auto& g : generators) {
                if (!g.SameLevelsForEachTier) {
                    tiers = std::max(tiers, g.LevelsForTier.size() + 1);
                }
            }
            Single("PremiumCurrencyData")
                .MinSize("PointBuyGemsCost", _data.PremiumCurrencyData.PointBuyGemsCost, tiers);
        }
    }

    void LinkStories() {
        auto& stories = _stories.StoriesData;
        const auto storyId = [](const StoryData& s) { return s.StoryID; };
        if (Present("StoriesData") && Present("CharactersData")) {
            auto& speakers = _stories.CharactersData;
            for (std::size_t i = 0; i < stories.size(); ++i) {
                StoryData& story = stories[i];
                auto check = Record("StoriesData", i);
                story.Characters.clear();
                for (std::size_t k = 0; k < _storySpeakers[i].size(); ++k) {
                    const int id = _storySpeakers[i][k];
                    const auto found = FindId(speakers, id, [](const StoryCharacterData& c) { return c.ID; });
                    RequireId(check, "Characters" + Index(k), id, "CharactersData", found.has_value());
                    story.Characters.push_back(found ? &speakers[*found] : nullptr);
                }
                CheckPoses(check, story);
            }
        }
        if (Present("TriggersData") && Present("StoriesData")) {
            auto& triggers = _stories.TriggersData;
            for (std::size_t i = 0; i < triggers.size(); ++i) {
                auto check = Record("TriggersData", i);
                const auto link = [&](const char* field, const std::optional<int>& id,
                                      bool required) -> StoryData* {
                    if (!id) {
                        check.Require(!required, field, "must name a story");
                        return nullptr;
                    }
                    const auto found = FindId(stories, *id, storyId);
                    check.Require(found.has_value(), field,
                                  "no story of StoriesData has the StoryID " + std::to_string(*id));
                    return found ? &stories[*found] : nullptr;
                };
                triggers[i].RequiredStory =
                    link("RequiredStory", _triggerLinks[i].RequiredStory, triggers[i].RequiresPreviousStory);
                triggers[i].TriggeredStory = link("TriggeredStory", _triggerLinks[i].TriggeredStory, true);
            }
        }
    }

    // Each line's speaker needs a picture for the line's pose.
    static void CheckPoses(CatalogueCheck& check, const StoryData& story) {
        const std::size_t lines = story.Dialogs.size();
        if (story.Characters.empty() || story.CharactersPoses.empty()) {
            return;
        }
        for (std::size_t line = 0; line < lines; ++line) {
            const auto* speaker = story.Characters.size() == 1     ? story.Characters[0]
                                  : line < story.Characters.size() ? story.Characters[line]
                                                                   : nullptr;
            const int pose = story.CharactersPoses.size() == 1     ? 0
                             : line < story.CharactersPoses.size() ? story.CharactersPoses[line]
                                                                   : 0;
            if (speaker != nullptr && pose >= 0 && static_cast<std::size_t>(pose) >= speaker->Images.size()) {
                check.Fail("CharactersPoses", "line " + std::to_string(line) + " uses pose " +
                                                  std::to_string(pose) + " but speaker " +
                                                  std::to_string(speaker->ID) + " has " +
                                                  std::to_string(speaker->Images.size()) + " pictures");
                return;
            }
        }
    }

    void LinkHeroes() {
        const auto& adventures = _heroes.AdventuresData;
        const auto& teams = _heroes.HeroTeamsData;
        if (Present("MainHeroData") && Present("AdventuresData")) {
            // A new game starts on adventure 1.
            auto check = Single("MainHeroData");
            RequireId(check, "CurrentAdventure", _heroes.MainHeroData.CurrentAdventure, "AdventuresData",
                      HasId(adventures, _heroes.MainHeroData.CurrentAdventure));
        }
        if (Present("AdventuresData") && Present("HeroTeamsData")) {
            for (std::size_t i = 0; i < adventures.size(); ++i) {
                if (adventures[i].TeamOnAdventureID != -1) {
                    auto check = Record("AdventuresData", i);
                    RequireId(check, "TeamOnAdventureID", adventures[i].TeamOnAdventureID, "HeroTeamsData",
                              HasId(teams, adventures[i].TeamOnAdventureID));
                }
            }
            for (std::size_t i = 0; i < teams.size(); ++i) {
                if (teams[i].CurrentAdventureID != -1) {
                    auto check = Record("HeroTeamsData", i);
                    RequireId(check, "CurrentAdventureID", teams[i].CurrentAdventureID, "AdventuresData",
                              HasId(adventures, teams[i].CurrentAdventureID));
                }
            }
        }
        if (Present("HeroTeamsData") && Present("HeroesData")) {
            for (std::size_t i = 0; i < teams.size(); ++i) {
                auto check = Record("HeroTeamsData", i);
                for (std::size_t k = 0; k < teams[i].AssignedHeroes.size(); ++k) {
                    const int id = teams[i].AssignedHeroes[k];
                    if (id != -1) {
                        RequireId(check, "AssignedHeroes" + Index(k), id, "HeroesData",
                                  HasId(_heroes.HeroesData, id));
                    }
                }
            }
        }
    }

    DataProvider& _data;
    StoriesDataProvider& _stories;
    HeroesDataProvider& _heroes;
    std::vector<std::string> _errors;
    // Parsed files; a list so that the section pointers into them stay valid.
    std::list<Json> _documents;
    std::map<std::string, Source> _sources;
    std::map<std::string, std::vector<std::string>> _labels;
    std::vector<Section> _sections;
    std::vector<TriggerLinks> _triggerLinks;
    std::vector<std::vector<int>> _storySpeakers;
};

bool IsCatalogueFileName(const std::string& name) {
    return name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0 &&
           name.find('/') == std::string::npos;
}

} // namespace

CatalogueLoadResult CatalogueLoader::LoadFromTexts(const std::map<std::string, std::string>& files,
                                                   DataProvider& data, StoriesDataProvider& stories,
                                                   HeroesDataProvider& heroes) {
    CatalogueBuild build(data, stories, heroes);
    for (const auto& [name, text] : files) {
        build.AddFile(name, text);
    }
    return build.Finish();
}

CatalogueLoadResult CatalogueLoader::LoadFromFolder(const std::string& dataFolder, DataProvider& data,
                                                    StoriesDataProvider& stories,
                                                    HeroesDataProvider& heroes) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(dataFolder) / "catalogue";
    std::map<std::string, std::string> files;
    std::vector<std::string> errors;
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        return {false, {folder.string() + ": no catalogue folder"}};
    }
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!IsCatalogueFileName(name) || !entry.is_regular_file(error)) {
            continue;
        }
        if (entry.file_size(error) > MaximumFileBytes) {
            errors.push_back(name + ": file is too large for a catalogue file");
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in.good() && !in.eof()) {
            errors.push_back(name + ": cannot be read");
            continue;
        }
        files.emplace(name, text.str());
    }
    if (error) {
        errors.push_back(folder.string() + ": cannot be listed: " + error.message());
    }
    CatalogueLoadResult result = LoadFromTexts(files, data, stories, heroes);
    result.Errors.insert(result.Errors.begin(), errors.begin(), errors.end());
    result.Ok = result.Errors.empty();
    return result;
}

CatalogueLoadResult CatalogueLoader::LoadEmbedded(DataProvider& data, StoriesDataProvider& stories,
                                                  HeroesDataProvider& heroes) {
    const std::string prefix = "catalogue/";
    std::map<std::string, std::string> files;
    for (const auto& asset : EmbeddedAssets()) {
        if (asset.Name.substr(0, prefix.size()) == prefix &&
            IsCatalogueFileName(std::string(asset.Name.substr(prefix.size())))) {
            files.emplace(std::string(asset.Name.substr(prefix.size())), std::string(asset.Content));
        }
    }
    return LoadFromTexts(files, data, stories, heroes);
}
