#include "scene/TownLayout.h"

#include "generators/GeneratorData.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr float BankOffset = 0.31f;
constexpr float RiverWidth = 0.17f;
constexpr float RiverStep = 0.1f;
constexpr float FarEdge = 4.6f;
constexpr float NearEdge = -1.4f;

} // namespace

float TownLayout::RiverX(float z) {
    return 0.13f * std::sin(1.3f * z + 0.4f);
}

std::vector<TownLayout::Spot> TownLayout::Plots() {
    std::vector<Spot> plots;
    for (int row = 0; row < Rows; ++row) {
        const float z = RowSpacing * static_cast<float>(row);
        const float river = RiverX(z);
        plots.push_back(Spot{river - BankOffset, z});
        plots.push_back(Spot{river + BankOffset, z});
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
    const float middle = (FarEdge + NearEdge) * 0.5f;
    pieces.push_back(Piece{"art/scene/ground", 0.0f, middle, 3.2f, FarEdge - NearEdge, true, 0});
    // The river in short overlapping stretches, so its bends stay smooth.
    for (float z = NearEdge; z <= FarEdge; z += RiverStep) {
        pieces.push_back(Piece{"art/scene/river", RiverX(z), z, RiverWidth, RiverStep * 1.6f, true, 1});
    }
    for (const Spot& plot : Plots()) {
        pieces.push_back(Piece{"art/scene/plot", plot.X, plot.Z, PlotWidth, PlotDepth, true, 2});
    }
    // Bridges between the rows, where the lanes cross the water.
    for (float z : {0.25f, 1.25f, 2.25f, 3.25f}) {
        pieces.push_back(Piece{"art/scene/bridge", RiverX(z), z, 0.26f, 0.12f, true, 3});
    }
    // Trees on the outskirts and between the rows; bushes and rocks by the water.
    struct Tree {
        const char* sprite;
        float x;
        float z;
        float size;
    };
    const Tree trees[] = {
        {"art/scene/tree", -0.72f, -0.1f, 0.26f},  {"art/scene/pine", 0.70f, 0.15f, 0.28f},
        {"art/scene/tree", -0.78f, 0.55f, 0.24f},  {"art/scene/pine", 0.76f, 0.7f, 0.3f},
        {"art/scene/pine", -0.70f, 1.1f, 0.3f},    {"art/scene/tree", 0.72f, 1.3f, 0.26f},
        {"art/scene/tree", -0.76f, 1.7f, 0.26f},   {"art/scene/pine", 0.74f, 1.9f, 0.28f},
        {"art/scene/pine", -0.72f, 2.3f, 0.3f},    {"art/scene/tree", 0.70f, 2.45f, 0.26f},
        {"art/scene/tree", -0.74f, 2.85f, 0.26f},  {"art/scene/pine", 0.76f, 3.0f, 0.3f},
        {"art/scene/pine", -0.70f, 3.45f, 0.3f},   {"art/scene/tree", 0.72f, 3.6f, 0.28f},
        {"art/scene/pine", -0.3f, 3.95f, 0.32f},   {"art/scene/tree", 0.25f, 4.05f, 0.3f},
        {"art/scene/pine", -0.62f, 4.1f, 0.3f},    {"art/scene/tree", 0.62f, 4.2f, 0.3f},
        {"art/scene/tree", -0.45f, -0.55f, 0.24f}, {"art/scene/pine", 0.45f, -0.6f, 0.26f},
        {"art/scene/bush", -0.14f, 0.62f, 0.1f},   {"art/scene/bush", 0.16f, 1.62f, 0.1f},
        {"art/scene/bush", -0.12f, 2.6f, 0.1f},    {"art/scene/bush", 0.2f, 3.6f, 0.1f},
        {"art/scene/rock", 0.2f, 0.68f, 0.08f},    {"art/scene/rock", -0.2f, 2.1f, 0.08f},
        {"art/scene/rock", 0.1f, -0.35f, 0.08f},   {"art/scene/bush", -0.5f, 0.25f, 0.1f},
        {"art/scene/bush", 0.52f, 1.05f, 0.1f},    {"art/scene/bush", -0.5f, 2.75f, 0.1f},
    };
    for (const Tree& tree : trees) {
        pieces.push_back(Piece{tree.sprite, tree.x, tree.z, tree.size, tree.size, false, 0});
    }
    return pieces;
}
