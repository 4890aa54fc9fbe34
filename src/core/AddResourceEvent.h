#pragma once

// What the resource-added event carries: which balance grew and by how much.
struct AddResourceEvent {
    int ResourceIndex = 0;
    double Amount = 0.0;
};
