#pragma once

#include "engine/Component.h"

#include <vector>

class GameObject;
class Label;

// The adventure ladder as a strip of five rungs: the page of five that holds the current rung,
// a pointer on it, and a ticket on every fifth rung, which pays one when won.
class UILevelStepper : public Component {
public:
    static constexpr int Steps = 5;

    std::vector<Label*> LevelNumbers;
    std::vector<GameObject*> LevelPointer;
    std::vector<GameObject*> TicketMarks;

    // Draws the page of rung `level` (1 or more).
    void SetLevel(int level);

    // The strip across `parent` at `top`.
    static UILevelStepper& CreatePrefab(GameObject& parent, float top);
};
