#pragma once

#include "meta/StoryData.h"

// A condition that starts a story. The stories point into the story catalogue.
struct StoryTriggerData {
    bool RequiresLevel = false;
    int RequiredLevel = 0;
    bool RequiresGeneratorLevel = false;
    int GeneratorID = 0;
    int GeneratorLevel = 0;
    bool RequiresPreviousStory = false;
    StoryData* RequiredStory = nullptr;
    bool CheckChoice = false;
    bool RigthChoice = false;
    StoryData* TriggeredStory = nullptr;
};
