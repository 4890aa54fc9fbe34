#pragma once

#include "engine/Component.h"
#include "engine/Picture.h"

struct StoryData;
class EconomyManager;
class GeneratorsManager;
class IAPStore;
class PlayerManager;
class StoriesDataProvider;

// Watches the story triggers and holds at most one story waiting to be shown. Every 2 seconds
// of frame time it tests the triggers in catalogue order; finishing the waiting story records
// the answer, pays its rewards and looks for a follow-up at once.
class StoryManager : public Component {
public:
    static constexpr float SecondsBetweenChecks = 2.0f;

    void Init(StoriesDataProvider& data, PlayerManager& playerManager, GeneratorsManager& generatorsManager,
              EconomyManager& economyManager, IAPStore& iAPStore);

    void OnEnable() override;

    bool StoryReady() const;
    // The waiting story, or nullptr.
    StoryData* GetStory() const;
    // Finishes the waiting story with the given answer; nothing happens when none waits.
    void StoryFinished(bool right);
    // The speaker's picture for that line.
    const Picture& GetCharacterImage(const StoryData& data, int dialogIndex) const;
    // Story rewards are paid on finishing; there is nothing to collect separately.
    void CollectReward() {}

private:
    void ScheduleCheck();
    void CheckTriggers();
    void RunStory(StoryData& data);
    int GetCharacterPose(const StoryData& data, int dialogIndex) const;

    StoriesDataProvider* _data = nullptr;
    PlayerManager* _playerManager = nullptr;
    GeneratorsManager* _generatorsManager = nullptr;
    EconomyManager* _economyManager = nullptr;
    IAPStore* _iAPStore = nullptr;
};
