#pragma once

#include "core/Resources.h"

// A place in the town where the spawning manager can show a pick-up. The town's spots implement
// it, so the interface hands out pick-ups without knowing the scene objects that show them.
class PickupSpot {
public:
    // Shows a pick-up of that resource, unless one already waits there.
    virtual void ShowResource(Resources resource) = 0;

protected:
    ~PickupSpot() = default;
};
