/*
 * Selects the next story and settles it when the player is done. A repeating timer calls
 * CheckTriggers, which puts the first story whose condition holds into StoryWaitingToBeRun. That
 * shared slot blocks further checks until StoryFinished pays the rewards and empties it.
 */
#include "meta/StoryManager.h"

#include "core/EconomyManager.h"
#include "core/Resources.h"
#include "core/StoriesDataProvider.h"
#include "generators/GeneratorsManager.h"
#include "generators/PlayerManager.h"
#include "rewards/IAPStore.h"

#include <cstddef>

void StoryManager::Init(StoriesDataProvider& data, PlayerManager& playerManager,
                        GeneratorsManager& generatorsManager, EconomyManager& economyManager,
                        IAPStore& iAPStore) {
    _data = &data;
    _playerManager = &playerManager;
    _generatorsManager = &generatorsManager;
    _economyManager = &economyManager;
    _iAPStore = &iAPStore;
}

void StoryManager::OnEnable() {
    // Deactivating the object drops the pending wait, so becoming active again restarts it.
    ScheduleCheck();
}

void StoryManager::ScheduleCheck() {
    // Each wait schedules its successor after the check, which keeps the cycle going.
    Invoke(SecondsBetweenChecks, [this] {
        CheckTriggers();
        ScheduleCheck();
    });
}

// The null test makes this usable before Init, when no story can be waiting.
bool StoryManager::StoryReady() const {
    return _data != nullptr && _data->StoryWaitingToBeRun != nullptr;
}

StoryData* StoryManager::GetStory() const {
    return _data == nullptr ? nullptr : _data->StoryWaitingToBeRun;
}

void StoryManager::StoryFinished(bool right) {
    StoryData* story = GetStory();
    if (story == nullptr) {
        return;
    }
    if (story->HasChoice) {
        story->RightChoicePicked = right;
    }
    if (story->HasChestReward) {
        _iAPStore->AddChests(0);
    }
    if (story->HasGemsReward) {
        _economyManager->AddResource(Gems, story->GemsAmount);
    }
    if (story->HasCoinsReward) {
        _economyManager->AddResource(Gold, story->CoinsAmount);
    }
    // Both lines must precede CheckTriggers: a filled slot would make it return at once, and an
    // unfinished story could be picked again.
    story->Finished = true;
    _data->StoryWaitingToBeRun = nullptr;
    CheckTriggers();
}

const Picture& StoryManager::GetCharacterImage(const StoryData& data, int dialogIndex) const {
    // A lone speaker is used for each line. Otherwise dialogIndex is the index and must lie within
    // Characters, as nothing here tests it.
    const std::size_t speaker = data.Characters.size() == 1 ? 0 : static_cast<std::size_t>(dialogIndex);
    const auto pose = static_cast<std::size_t>(GetCharacterPose(data, dialogIndex));
    return data.Characters[speaker]->Images[pose];
}

int StoryManager::GetCharacterPose(const StoryData& data, int dialogIndex) const {
    return data.CharactersPoses.size() == 1 ? 0 : data.CharactersPoses[static_cast<std::size_t>(dialogIndex)];
}

void StoryManager::CheckTriggers() {
    if (_data == nullptr || _data->StoryWaitingToBeRun != nullptr) {
        return;
    }
    // Catalogue order is the priority: if two triggers are met, the earlier one wins and the other
    // waits for a later check.
    for (StoryTriggerData& trigger : _data->TriggersData) {
        if (trigger.TriggeredStory->Finished) {
            continue;
        }
        // Stays false for a trigger with none of the three flags, so such a trigger does not fire.
        bool met = false;
        // The first condition that applies decides; the others are not consulted.
        if (trigger.RequiresPreviousStory) {
            // With CheckChoice set, the recorded answer must also equal RigthChoice, which lets
            // two triggers branch on one story.
            met = trigger.RequiredStory->Finished &&
                  (!trigger.CheckChoice || trigger.RigthChoice == trigger.RequiredStory->RightChoicePicked);
        } else if (trigger.RequiresGeneratorLevel) {
            met = _generatorsManager->GetLevel(trigger.GeneratorID) >= trigger.GeneratorLevel;
        } else if (trigger.RequiresLevel) {
            met = _playerManager->GetLevel() >= trigger.RequiredLevel;
        }
        if (met) {
            RunStory(*trigger.TriggeredStory);
            return;
        }
    }
}

void StoryManager::RunStory(StoryData& data) {
    _data->StoryWaitingToBeRun = &data;
}
