#pragma once

#include "engine/Picture.h"

#include <string>

// A collectable character, won with unlock points. Ids run 0, 1, 2... in collection box order.
struct CharacterTypeData {
    int ID = 0;
    std::string Name;
    Picture CharacterImage;
    Picture CharacterShadow;
    bool NeedsUnlocking = false;
    bool Unlocked = false;
    int UnlockPoints = 0;
    bool CannotBeRolled = false;
    // Shown next to the points; the unlock itself always happens at 10.
    int UnlockPointsTreshold = 10;
};
