#pragma once

// The scale of the town, shared by its layout (in the scene) and the building views drawn in it.
// Scene units: one unit is the width of the screen at the camera's zoom 1.
struct TownScale {
    // Canvas units per scene unit (the camera's unit size).
    static constexpr float UnitSize = 1080.0f;
    static constexpr float BuildingWidth = 0.30f;
    static constexpr float BuildingHeight = 0.30f;
    // The pictures stand on the middle of their plot, which is this share of their height above
    // the picture's bottom edge.
    static constexpr float BuildingAnchor = 50.0f / 256.0f;
};
