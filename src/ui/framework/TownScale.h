#pragma once

// The measures of the town that the views drawn in it share with its layout (scene/TownLayout.h
// names the same values): the camera's scale, the buildings' size and the rows of plots. Scene
// units: one unit is the width of the screen at the camera's zoom 1.
struct TownScale {
    // Canvas units per scene unit (the camera's unit size).
    static constexpr float UnitSize = 1080.0f;
    // How much the camera foreshortens the ground's depth.
    static constexpr float Tilt = 0.6f;
    static constexpr float BuildingWidth = 0.30f;
    static constexpr float BuildingHeight = 0.30f;
    // The pictures stand on the middle of their plot, which is this share of their height above
    // the picture's bottom edge.
    static constexpr float BuildingAnchor = 50.0f / 256.0f;
    static constexpr float RowSpacing = 0.4f;
    static constexpr float BankOffset = 0.34f;
    // How far from the middle of the view the plots of either bank begin, in scene units: the
    // round buttons beside the river keep inside this, so at rest they cover no plot.
    static constexpr float PlotsInnerEdge = BankOffset - BuildingWidth * 0.5f;
};
