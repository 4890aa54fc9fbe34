#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

class GameObject;
class World;

// A character's figure in the town: its first child is the figure, shown from the player level
// VisibleFromLevel on and, for a character that has to be won, once it is won. Redraws itself on
// each level-up, each character unlock and each new town (whose level starts over).
class CharacterDisplayer : public Component {
public:
    bool NeedsUnlocking = false;
    int CharacterTypeId = 0;
    int VisibleFromLevel = 0;

    void Start() override;
    void OnDestroy() override;
    // Shows or hides the figure by the rule above.
    void Draw();

    // One figure per character of the collection, about the town's river banks.
    static void CreateFigures(World& world);

private:
    Event<int>::Token _levelToken = 0;
    Event<>::Token _unlockToken = 0;
    Event<double>::Token _newTownToken = 0;
    bool _subscribed = false;
};
