#pragma once

#include "engine/Component.h"
#include "meta/StoryCharacterData.h"
#include "meta/StoryData.h"
#include "meta/StoryTriggerData.h"

#include <vector>

// The story catalogue: speakers, triggers and stories. Triggers and stories point into these
// arrays, so the holder is never copied and its arrays never resized after loading.
class StoriesDataProvider : public Component {
public:
    std::vector<StoryCharacterData> CharactersData;
    std::vector<StoryTriggerData> TriggersData;
    std::vector<StoryData> StoriesData;
    // The story a trigger picked and that has not been finished yet; never saved.
    StoryData* StoryWaitingToBeRun = nullptr;
};
