#pragma once

#include "meta/StoryCharacterData.h"

#include <string>
#include <vector>

// One story: a short dialog with an optional yes/no question and rewards. Speakers point into
// the story catalogue's characters.
struct StoryData {
    int StoryID = 0;
    std::string Title;
    int DialogPanelImageID = 0;
    std::vector<std::string> Dialogs;
    // One entry speaks every line; otherwise one per line.
    std::vector<StoryCharacterData*> Characters;
    // One entry means pose 0 for every line; otherwise one per line.
    std::vector<int> CharactersPoses;
    bool HasChoice = false;
    bool Finished = false;
    bool RightChoicePicked = false;
    bool HasChestReward = false;
    bool HasCoinsReward = false;
    double CoinsAmount = 0.0;
    bool HasGemsReward = false;
    double GemsAmount = 0.0;
    bool StartsTickBoost = false;
};
