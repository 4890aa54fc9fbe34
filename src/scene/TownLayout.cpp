#include "scene/TownLayout.h"

#include "generators/GeneratorData.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string_view>

namespace {

constexpr float GrassWidth = 0.6f;
constexpr float WaterWidth = 0.3f;
// Diamond tiles: their picture is 256 x 140 with the diamond in the top 128.
constexpr float TileAspect = 140.0f / 256.0f;
constexpr float FarEdge = 3.9f;
// Below the nearest the camera goes, far enough that the tallest screen (9:21) still shows ground
// at its bottom edge.
constexpr float NearEdge = -1.5f;

// A diamond of `width` across as a flat sprite's depth on the ground.
float TileDepth(float width) {
    return width * TileAspect / TownLayout::Tilt;
}

} // namespace

float TownLayout::RiverX(float z) {
    return 0.1f * std::sin(2.2f * z + 0.6f);
}

std::vector<TownLayout::Spot> TownLayout::Plots() {
    std::vector<Spot> plots;
    for (int row = 0; row < Rows; ++row) {
        const float z = RowSpacing * static_cast<float>(row);
        plots.push_back(Spot{-BankOffset, z});
        plots.push_back(Spot{BankOffset, z});
    }
    return plots;
}

std::vector<int> TownLayout::PlotsForGenerators(const std::vector<GeneratorData>& generators) {
    std::vector<int> order(generators.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&generators](int a, int b) {
        return generators[static_cast<std::size_t>(a)].UnlockedOnLevel <
               generators[static_cast<std::size_t>(b)].UnlockedOnLevel;
    });
    const int plotCount = Rows * 2;
    std::vector<int> plots(generators.size(), -1);
    for (std::size_t rank = 0; rank < order.size() && static_cast<int>(rank) < plotCount; ++rank) {
        plots[static_cast<std::size_t>(order[rank])] = static_cast<int>(rank);
    }
    return plots;
}

std::vector<TownLayout::Piece> TownLayout::Scenery() {
    std::vector<Piece> pieces;
    // The valley floor: grass diamonds in staggered rows, an island with zig-zag edges.
    const float rowStep = GrassWidth * 0.5f * TileAspect * (128.0f / 140.0f) / TownLayout::Tilt;
    int row = 0;
    for (float z = NearEdge; z <= FarEdge; z += rowStep, ++row) {
        const float stagger = (row % 2 == 0) ? 0.0f : GrassWidth * 0.5f;
        for (float x = -1.2f + stagger; x <= 1.2f; x += GrassWidth) {
            pieces.push_back(
                Piece{"art/scene/grass_tile", x, z, GrassWidth, TileDepth(GrassWidth), true, 0, 0.0f});
        }
    }
    // The river in small overlapping diamonds, so it winds smoothly up the valley.
    for (float z = NearEdge - 0.1f; z <= FarEdge + 0.1f; z += 0.06f) {
        pieces.push_back(Piece{"art/scene/water_tile", RiverX(z), z, WaterWidth,
                               TileDepth(WaterWidth) * (128.0f / 140.0f), true, 1, 0.0f});
    }
    // Footbridges between the rows of plots.
    for (float z : {0.2f, 1.0f, 1.8f, 2.6f}) {
        const float height = 0.24f * 192.0f / 256.0f;
        pieces.push_back(
            Piece{"art/scene/bridge", RiverX(z), z, 0.24f, height, false, 0, -height * (80.0f / 192.0f)});
    }
    struct Prop {
        const char* sprite;
        float x;
        float z;
        float size;
        float anchor;
    };
    constexpr float TreeBase = 18.0f / 256.0f;
    constexpr float BushBase = 16.0f / 128.0f;
    const Prop props[] = {
        {"art/scene/tree_oak", -0.7f, -0.1f, 0.26f, TreeBase},
        {"art/scene/tree_pine", 0.7f, 0.15f, 0.28f, TreeBase},
        {"art/scene/tree_willow", -0.74f, 0.55f, 0.26f, TreeBase},
        {"art/scene/tree_pine", 0.74f, 0.7f, 0.3f, TreeBase},
        {"art/scene/tree_blossom", -0.7f, 1.1f, 0.26f, TreeBase},
        {"art/scene/tree_oak", 0.72f, 1.3f, 0.26f, TreeBase},
        {"art/scene/tree_autumn", -0.74f, 1.7f, 0.26f, TreeBase},
        {"art/scene/tree_pine", 0.74f, 1.9f, 0.28f, TreeBase},
        {"art/scene/tree_pine", -0.72f, 2.3f, 0.3f, TreeBase},
        {"art/scene/tree_blossom", 0.7f, 2.45f, 0.26f, TreeBase},
        {"art/scene/tree_oak", -0.74f, 2.85f, 0.26f, TreeBase},
        {"art/scene/tree_willow", 0.74f, 3.0f, 0.28f, TreeBase},
        {"art/scene/tree_pine", -0.3f, 3.3f, 0.3f, TreeBase},
        {"art/scene/tree_autumn", 0.3f, 3.35f, 0.28f, TreeBase},
        {"art/scene/tree_pine", -0.6f, 3.5f, 0.3f, TreeBase},
        {"art/scene/tree_oak", 0.6f, 3.55f, 0.3f, TreeBase},
        {"art/scene/tree_oak", -0.45f, -0.5f, 0.24f, TreeBase},
        {"art/scene/tree_pine", 0.45f, -0.55f, 0.26f, TreeBase},
        {"art/scene/reeds", -0.13f, 0.6f, 0.06f, 0.0f},
        {"art/scene/reeds", 0.15f, 1.4f, 0.06f, 0.0f},
        {"art/scene/bush_flowers", -0.16f, 2.2f, 0.09f, BushBase},
        {"art/scene/bush", 0.17f, 3.0f, 0.09f, BushBase},
        {"art/scene/rock", 0.16f, 0.55f, 0.07f, BushBase},
        {"art/scene/rock", -0.17f, 1.85f, 0.07f, BushBase},
        {"art/scene/flowers", 0.1f, -0.3f, 0.08f, BushBase},
        {"art/scene/bush", -0.55f, 0.2f, 0.09f, BushBase},
        {"art/scene/bush_flowers", 0.55f, 1.0f, 0.09f, BushBase},
        {"art/scene/bush", -0.55f, 2.6f, 0.09f, BushBase},
        {"art/scene/lamp_post", -0.16f, 0.95f, 0.05f, 10.0f / 192.0f},
        {"art/scene/lamp_post", 0.16f, 2.55f, 0.05f, 10.0f / 192.0f},
    };
    for (const Prop& prop : props) {
        // Lamp posts are three times as tall as wide; everything else is square.
        const float height =
            std::string_view(prop.sprite) == "art/scene/lamp_post" ? prop.size * 3.0f : prop.size;
        pieces.push_back(
            Piece{prop.sprite, prop.x, prop.z, prop.size, height, false, 0, -height * prop.anchor});
    }
    return pieces;
}

std::vector<TownLayout::Spot> TownLayout::CoinSpots() {
    // On the footbridges (just on their near side, so the deck is drawn under the coin) and on
    // the banks between river and plots, where no building can grow over a coin.
    std::vector<Spot> spots;
    for (float z : {0.2f, 1.0f, 1.8f, 2.6f}) {
        spots.push_back(Spot{RiverX(z), z - 0.02f});
    }
    spots.push_back(Spot{-0.17f, 0.35f});
    spots.push_back(Spot{0.16f, 1.52f});
    return spots;
}

std::vector<TownLayout::Spot> TownLayout::GemSpots() {
    // Out past the plots among the trees: found by those who look around.
    return {Spot{-0.56f, 0.85f}, Spot{0.56f, 2.15f}};
}

TownLayout::Spot TownLayout::Pier() {
    return Spot{RiverX(PierZ) - 0.1f, PierZ};
}

std::vector<TownLayout::Spot> TownLayout::Moorings(int count) {
    // In a line along the pier and a little past its ends, every other boat further out in the
    // stream, so each one shows.
    std::vector<Spot> spots;
    const float span = PierLength + 0.1f;
    const float step = count > 1 ? span / static_cast<float>(count - 1) : 0.0f;
    for (int k = 0; k < count; ++k) {
        const float z = PierZ - span * 0.5f + step * static_cast<float>(k);
        spots.push_back(Spot{RiverX(z) + (k % 2 == 0 ? -0.005f : 0.055f), z});
    }
    return spots;
}
