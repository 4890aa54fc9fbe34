#include "core/UnlockTextsCheck.h"

#include "core/DataProvider.h"
#include "core/StoriesDataProvider.h"

#include <algorithm>
#include <climits>

namespace {

// Something a text can name, with the level that opens it.
struct Opening {
    std::string Name;
    std::string What;
    int Level = 0;
    Picture Image;
};

std::vector<Opening> Openings(const DataProvider& data) {
    std::vector<Opening> openings;
    for (const GeneratorData& generator : data.GeneratorsData) {
        openings.push_back(
            {generator.Name, "the building", generator.UnlockedOnLevel, generator.UpgradableImage});
    }
    int firstUpgrade = INT_MAX;
    for (const UpgradesData& upgrade : data.UpgradesData) {
        openings.push_back(
            {upgrade.UgradeTitle, "the upgrade", upgrade.UnlockedOnLevel, upgrade.UpgradeImage});
        firstUpgrade = std::min(firstUpgrade, upgrade.UnlockedOnLevel);
    }
    // The Upgrades menu has nothing to show before its first upgrade.
    if (firstUpgrade != INT_MAX) {
        openings.push_back({"Upgrades menu", "the menu", firstUpgrade, Picture{}});
    }
    return openings;
}

void CheckShownAt(const std::vector<Opening>& openings, const std::string& where, const std::string& text,
                  int level, std::vector<std::string>& errors) {
    for (const Opening& opening : openings) {
        if (opening.Level > level && !opening.Name.empty() && text.find(opening.Name) != std::string::npos) {
            errors.push_back(where + ": shown at level " + std::to_string(level) + ", names " + opening.What +
                             " \"" + opening.Name + "\", which opens at level " +
                             std::to_string(opening.Level));
        }
    }
}

// The lowest player level at which a trigger can start its story: its level, the level that
// opens the building it waits for, or the earliest level of the story it follows.
int EarliestLevel(const StoryTriggerData& trigger, const DataProvider& data,
                  const StoriesDataProvider& stories, int depth = 0) {
    int level = trigger.RequiresLevel ? trigger.RequiredLevel : 0;
    if (trigger.RequiresGeneratorLevel) {
        for (const GeneratorData& generator : data.GeneratorsData) {
            if (generator.ID == trigger.GeneratorID) {
                level = std::max(level, generator.UnlockedOnLevel);
            }
        }
    }
    // A chain of stories is short; the depth only guards against a loop in the content.
    if (trigger.RequiresPreviousStory && trigger.RequiredStory != nullptr && depth < 32) {
        for (const StoryTriggerData& before : stories.TriggersData) {
            if (before.TriggeredStory == trigger.RequiredStory) {
                level = std::max(level, EarliestLevel(before, data, stories, depth + 1));
            }
        }
    }
    return level;
}

// What a level-up text announces: the first building it names, else the first upgrade.
const Opening* Announced(const std::vector<Opening>& openings, const std::string& text) {
    const Opening* announced = nullptr;
    std::size_t at = std::string::npos;
    for (const bool buildings : {true, false}) {
        for (const Opening& opening : openings) {
            const std::size_t found = opening.Name.empty() ? std::string::npos : text.find(opening.Name);
            if ((opening.What == "the building") == buildings && !opening.Image.empty() &&
                found != std::string::npos && (announced == nullptr || found < at)) {
                announced = &opening;
                at = found;
            }
        }
        if (announced != nullptr) {
            return announced;
        }
    }
    return nullptr;
}

// A level-up's picture shows what its text announces, and a text announcing nothing shows no
// building's or upgrade's picture.
void CheckLevelUpPicture(const std::vector<Opening>& openings, const std::string& where,
                         const std::string& text, const Picture& image, int level,
                         std::vector<std::string>& errors) {
    const Opening* announced = Announced(openings, text);
    if (announced != nullptr && image != announced->Image) {
        errors.push_back(where + ": the level " + std::to_string(level) + " text announces " +
                         announced->What + " \"" + announced->Name + "\" but the picture is \"" + image +
                         "\"");
        return;
    }
    if (announced == nullptr) {
        for (const Opening& opening : openings) {
            if (!opening.Image.empty() && image == opening.Image) {
                errors.push_back(where + ": the level " + std::to_string(level) + " picture shows " +
                                 opening.What + " \"" + opening.Name + "\", which its text does not name");
            }
        }
    }
}

} // namespace

std::vector<std::string> CheckTextsFollowUnlocks(const DataProvider& data,
                                                 const StoriesDataProvider& stories) {
    std::vector<std::string> errors;
    const std::vector<Opening> openings = Openings(data);
    const PlayerData& player = data.PlayerData;
    // The text at index i greets the player on reaching level i + 1.
    for (std::size_t i = 0; i < player.LevelUpTexts.size(); ++i) {
        const std::string where = "game.json: PlayerData: LevelUpTexts[" + std::to_string(i) + "]";
        const int level = static_cast<int>(i) + 1;
        CheckShownAt(openings, where, player.LevelUpTexts[i], level, errors);
        if (i < player.LevelUpImage.size()) {
            CheckLevelUpPicture(openings, where, player.LevelUpTexts[i], player.LevelUpImage[i], level,
                                errors);
        }
    }
    // A goal looks ahead, so it may name what is still shut, but then says when it opens.
    for (std::size_t i = 0; i < player.NextGoalText.size(); ++i) {
        const std::string& goal = player.NextGoalText[i];
        for (const Opening& opening : openings) {
            if (opening.Level > static_cast<int>(i) && !opening.Name.empty() &&
                goal.find(opening.Name) != std::string::npos &&
                goal.find("level " + std::to_string(opening.Level)) == std::string::npos) {
                errors.push_back("game.json: PlayerData: NextGoalText[" + std::to_string(i) + "]: names " +
                                 opening.What + " \"" + opening.Name + "\" without its opening level " +
                                 std::to_string(opening.Level));
            }
        }
    }
    for (const StoryTriggerData& trigger : stories.TriggersData) {
        if (trigger.TriggeredStory == nullptr) {
            continue;
        }
        const StoryData& story = *trigger.TriggeredStory;
        const int level = EarliestLevel(trigger, data, stories);
        const std::string where = "stories.json: StoriesData: story " + std::to_string(story.StoryID);
        CheckShownAt(openings, where + ": Title", story.Title, level, errors);
        for (std::size_t d = 0; d < story.Dialogs.size(); ++d) {
            CheckShownAt(openings, where + ": Dialogs[" + std::to_string(d) + "]", story.Dialogs[d], level,
                         errors);
        }
    }
    return errors;
}
