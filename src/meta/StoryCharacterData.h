#pragma once

#include "engine/Picture.h"

#include <string>
#include <vector>

// A speaker of the story dialogs, with one picture per pose.
struct StoryCharacterData {
    int ID = 0;
    std::string Name;
    std::vector<Picture> Images;
};
