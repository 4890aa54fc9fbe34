#pragma once

#include "engine/Picture.h"
#include "ui/framework/TownScale.h"

#include <vector>

struct GeneratorData;

// Where things stand in Quillbrook: the plots of the buildings on both banks of the river that
// winds up the valley, the river itself, the scenery, and the rectangle the camera may look at.
// Scene units: one unit is the width of the screen at the camera's zoom 1, so a swipe across the
// screen moves the view by about its own length.
class TownLayout {
public:
    struct Spot {
        float X = 0.0f;
        float Z = 0.0f;
    };
    struct Piece {
        Picture Sprite;
        float X = 0.0f;
        float Z = 0.0f;
        float Width = 0.0f;
        float Height = 0.0f;
        bool Flat = false;
        int Layer = 0;
        // Height of the sprite's rest above the ground, negative to sink its anchor onto it.
        float Lift = 0.0f;
    };

    // The measures the views drawn in the town share (ui/framework/TownScale.h says what each is).
    static constexpr float UnitSize = TownScale::UnitSize;
    static constexpr float Tilt = TownScale::Tilt;
    static constexpr float BuildingWidth = TownScale::BuildingWidth;
    static constexpr float BuildingHeight = TownScale::BuildingHeight;
    static constexpr float BuildingAnchor = TownScale::BuildingAnchor;
    static constexpr float RowSpacing = TownScale::RowSpacing;
    static constexpr float BankOffset = TownScale::BankOffset;
    static constexpr int Rows = 8;
    static constexpr float PlotsInnerEdge = TownScale::PlotsInnerEdge;

    // Camera bounds and the first view, over the first row of plots.
    static constexpr float MinX = -0.25f;
    static constexpr float MaxX = 0.25f;
    static constexpr float MinZ = 0.5f;
    static constexpr float MaxZ = 2.6f;
    static constexpr float StartX = 0.0f;
    static constexpr float StartZ = 0.62f;

    // Every plot, nearest row first, left bank before right bank.
    static std::vector<Spot> Plots();
    // The x of the river's middle at depth z.
    static float RiverX(float z);
    // The plot index of each generator, by catalogue position: the earlier a building unlocks,
    // the nearer the first view it stands. More generators than plots get no plot (-1).
    static std::vector<int> PlotsForGenerators(const std::vector<GeneratorData>& generators);
    // Ground, river, bridges, trees and the rest, flat pieces first.
    static std::vector<Piece> Scenery();
    // Where coins turn up: on the river banks and by the paths, clear of the plots.
    static std::vector<Spot> CoinSpots();
    // Where gems turn up, a little off the beaten track.
    static std::vector<Spot> GemSpots();

    // The harbour between the first rows: a pier along the left edge of the river (its middle;
    // it runs PierLength along z) and the moorings of the boats beside it, nearest first.
    static constexpr float PierZ = 0.6f;
    static constexpr float PierWidth = 0.09f;
    static constexpr float PierLength = 0.4f;
    static Spot Pier();
    static std::vector<Spot> Moorings(int count);
};
