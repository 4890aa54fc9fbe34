/*
 * Lays out the town's walkers and level-by-level scenery from fixed tables, and works out how
 * figures get about. Build creates one root with a level displayer under it, then adds the walking
 * points, the figures and the scenery; figures and scenery start inactive and are listed in the
 * displayer under the level that brings them on. Each figure's agent is given WalkRoute, which
 * turns two ground points into waypoints. WalkRoute keeps no state: it needs only the points, the
 * bridge table and the river's middle.
 */
#include "scene/TownLife.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/widgets/SceneSprite.h"
#include "scene/AgentMover.h"
#include "scene/ObjectScaller.h"
#include "scene/PointsGroup.h"
#include "scene/RandomPointsMover.h"
#include "scene/SceneLevelDisplayer.h"
#include "scene/TownLayout.h"
#include "scene/WalkingAgent.h"

#include <cmath>
#include <string>

namespace {

// The lanes between the rows of plots; figures cross the river only where a footbridge is.
constexpr float Bridges[] = {0.2f, 1.0f, 1.8f, 2.6f};
constexpr float PromenadeX = 0.52f;
// The footbridges' decks climb away from the viewer as they cross: their ends lie this far
// either side of the river's middle, and this much nearer or further.
constexpr float BridgeEnd = 0.12f;
constexpr float BridgeSlope = 0.055f;
// Depths this close count as one lane and need no detour: -0.1 to -0.12 is walked straight.
constexpr float SameLane = 0.05f;
constexpr float FolkWidth = 0.05f;
constexpr float FolkHeight = FolkWidth * 1.5f;

// Returns 1 for the right bank and -1 for the left, so callers can multiply an offset by it. A
// point exactly on the river's middle counts as right.
float Side(const Vector3& point) {
    return point.X >= TownLayout::RiverX(point.Z) ? 1.0f : -1.0f;
}

// Along a bank from `at` to the lane at depth z, by the outer promenade.
void AlongBank(std::vector<Vector3>& route, const Vector3& at, float z, float side) {
    if (std::fabs(at.Z - z) <= SameLane) {
        return;
    }
    // Out to the promenade at the present depth first, then along it, so the change of depth
    // happens outside the plots. The caller adds the point that leads back in.
    route.push_back(Vector3{side * PromenadeX, 0.0f, at.Z});
    route.push_back(Vector3{side * PromenadeX, 0.0f, z});
}

struct Walkway {
    float X;
    float Z;
};

// Points that join the walk together; Level becomes the group's ShowOnLevel.
struct GroupSpec {
    int Level;
    std::vector<Walkway> Points;
};

// Walking targets, opened up row by row as the town grows up the valley.
const std::vector<GroupSpec>& Groups() {
    static const std::vector<GroupSpec> groups = {
        {0,
         {{-0.3f, -0.1f},
          {0.3f, -0.1f},
          {-0.45f, -0.12f},
          {0.44f, -0.1f},
          {-0.25f, 0.2f},
          {0.27f, 0.2f},
          {-0.52f, 0.4f},
          {0.52f, 0.4f},
          {-0.32f, 0.6f},
          {0.34f, 0.6f}}},
        {4, {{-0.26f, 1.0f}, {0.3f, 1.0f}, {-0.4f, 1.4f}, {0.4f, 1.4f}, {-0.52f, 1.2f}, {0.52f, 1.2f}}},
        {9, {{-0.3f, 1.8f}, {0.3f, 1.8f}, {-0.4f, 2.2f}, {0.4f, 2.2f}, {-0.52f, 2.0f}}},
        {14, {{-0.3f, 2.6f}, {0.3f, 2.6f}, {0.52f, 2.8f}}},
    };
    return groups;
}

struct FolkSpec {
    const char* Kind;
    int Level;
    float X;
    float Z;
};

// Each figure starts on one of the walking points above, from a group whose level is no higher
// than the figure's own. Keep that when moving either, or a figure may begin in a place the town
// has not opened yet.
const FolkSpec Folk[] = {
    {"fox", 0, -0.3f, -0.1f},    {"rabbit", 0, 0.3f, -0.1f}, {"mouse", 3, 0.27f, 0.2f},
    {"badger", 6, -0.32f, 0.6f}, {"otter", 10, 0.4f, 1.4f},  {"hedgehog", 15, -0.3f, 1.8f},
    {"rabbit", 20, -0.4f, 2.2f}, {"fox", 20, 0.3f, 1.0f},    {"mouse", 30, -0.26f, 1.0f},
    {"otter", 30, 0.3f, 2.6f},
};

// X and Z are the ground position, and sizes are in scene units. Rows that leave out the last
// value get 0 there and are never taken away.
struct SceneryPiece {
    const char* Picture;
    int Level;
    float X;
    float Z;
    float Width;
    float Height;
    bool Breathes;
    // Taken away at this level (0: stays).
    int GoneAtLevel = 0;
};

// The first days' pieces stand along the front of the first view, where they are seen as they
// arrive; later ones go up the valley with the buildings.
const SceneryPiece Pieces[] = {
    {"art/town/flower_bed", 1, -0.24f, -0.2f, 0.16f, 0.08f, true},
    {"art/town/stall_red", 2, 0.3f, -0.28f, 0.15f, 0.15f, false},
    {"art/town/lanterns", 3, -0.42f, -0.3f, 0.2f, 0.133f, true},
    // A bench keeps the fountain's place until the town can afford one.
    {"art/scene/bench", 0, 0.44f, -0.22f, 0.1f, 0.075f, false, 8},
    {"art/town/flower_bed", 5, -0.2f, 0.62f, 0.12f, 0.06f, true},
    {"art/town/stall_blue", 6, -0.47f, 0.6f, 0.14f, 0.14f, false},
    {"art/town/fountain", 8, 0.44f, -0.22f, 0.16f, 0.16f, true},
    {"art/town/well", 10, -0.46f, 1.4f, 0.12f, 0.15f, false},
    {"art/town/bunting", 12, 0.44f, 1.0f, 0.16f, 0.16f, true},
    {"art/town/stall_green", 15, 0.46f, 1.8f, 0.14f, 0.14f, false},
    {"art/town/flower_bed", 20, -0.46f, 1.8f, 0.14f, 0.07f, true},
    {"art/town/lanterns", 20, 0.44f, 2.2f, 0.2f, 0.133f, true},
    {"art/town/fountain", 25, -0.46f, 2.2f, 0.18f, 0.18f, true},
    {"art/town/stall_red", 30, 0.46f, 2.6f, 0.14f, 0.14f, false},
};

// Gives the displayer's entry for a level, where the index in the list is the level itself. Use
// the reference at once: a later call may grow the list and leave it dangling. Levels must not be
// negative.
SceneLevelObjects& EntryFor(SceneLevelDisplayer& displayer, int level) {
    // Level 30 needs 31 entries; the levels skipped on the way get empty ones.
    if (displayer.SceneLevelObjects.size() <= static_cast<std::size_t>(level)) {
        displayer.SceneLevelObjects.resize(static_cast<std::size_t>(level) + 1);
    }
    return displayer.SceneLevelObjects[static_cast<std::size_t>(level)];
}

RandomPointsMover& BuildPoints(World& world, GameObject& life) {
    GameObject& pointsRoot = world.CreateGameObject("Walking Points", &life);
    auto& mover = pointsRoot.AddComponent<RandomPointsMover>();
    int index = 0;
    for (const GroupSpec& spec : Groups()) {
        GameObject& groupObject =
            world.CreateGameObject("Points From Level " + std::to_string(spec.Level), &pointsRoot);
        auto& group = groupObject.AddComponent<PointsGroup>();
        group.ShowOnLevel = spec.Level;
        for (const Walkway& way : spec.Points) {
            // The number runs on across the groups, so names stay distinct: the first group has
            // points 0 to 9 and the second starts at 10.
            GameObject& point =
                world.CreateGameObject("Walking Point " + std::to_string(index++), &groupObject);
            point.transform().Position = Vector3{way.X, 0.0f, way.Z};
            group.Points.push_back(&point);
        }
        mover.PointsGroups.push_back(&group);
    }
    // Comes after the loop, when every group and its points are in place.
    mover.RebuildPoints();
    return mover;
}

void BuildFolk(World& world, GameObject& life, SceneLevelDisplayer& displayer) {
    GameObject& folk = world.CreateGameObject("Townsfolk", &life);
    int index = 0;
    for (const FolkSpec& spec : Folk) {
        // The index has already moved on when the speed below uses it: the first figure walks at
        // 0.08, the second at 0.09, the third at 0.07, and so on round.
        GameObject& figure = world.CreateGameObject("Townsfolk " + std::to_string(index++), &folk);
        figure.SetActive(false);
        figure.transform().Position = Vector3{spec.X, 0.0f, spec.Z};
        const std::string look = std::string("art/town/folk_") + spec.Kind;
        auto& sprite = figure.AddComponent<SceneSprite>(look + "_0", FolkWidth, FolkHeight);
        auto& agent = figure.AddComponent<WalkingAgent>();
        agent.Route = TownLife::WalkRoute;
        agent.Sprite = &sprite;
        // Exactly two pictures, since the agent swaps strides only when it has two.
        agent.Strides = {look + "_0", look + "_1"};
        // Not all at the same pace, so they do not march in step.
        agent.Speed = 0.07f + 0.01f * static_cast<float>(index % 3);
        figure.AddComponent<AgentMover>();
        EntryFor(displayer, spec.Level).ObjectsOn.push_back(&figure);
    }
}

void BuildScenery(World& world, GameObject& life, SceneLevelDisplayer& displayer) {
    GameObject& scenery = world.CreateGameObject("Level Scenery", &life);
    int index = 0;
    for (const SceneryPiece& piece : Pieces) {
        GameObject& object = world.CreateGameObject("Level Scenery " + std::to_string(index++), &scenery);
        object.SetActive(false);
        object.transform().Position = Vector3{piece.X, 0.0f, piece.Z};
        object.AddComponent<SceneSprite>(piece.Picture, piece.Width, piece.Height);
        if (piece.Breathes) {
            auto& scaller = object.AddComponent<ObjectScaller>();
            scaller.MinScale = 0.97f;
            scaller.MaxScale = 1.03f;
        }
        EntryFor(displayer, piece.Level).ObjectsOn.push_back(&object);
        // The bench goes on in entry 0 and off in entry 8, the same entry that brings on the
        // fountain at the same spot.
        if (piece.GoneAtLevel > 0) {
            EntryFor(displayer, piece.GoneAtLevel).ObjectsOff.push_back(&object);
        }
    }
}

} // namespace

// The route always ends at the destination itself and never comes back empty. On one bank it needs
// at most the two promenade points before that; across the river it adds the two ends of a single
// bridge.
std::vector<Vector3> TownLife::WalkRoute(const Vector3& from, const Vector3& to) {
    std::vector<Vector3> route;
    const float start = Side(from);
    const float end = Side(to);
    if (start == end) {
        AlongBank(route, from, to.Z, start);
        route.push_back(to);
        return route;
    }
    float bridge = Bridges[0];
    // Picks the bridge with the least walking up and down the valley, counting both banks. From
    // depth 0.6 to 1.4 the bridge at 1.0 costs 0.4 + 0.4 = 0.8 and the one at 0.2 costs 0.4 + 1.2
    // = 1.6. On equal sums the earlier in the table stays.
    for (const float z : Bridges) {
        if (std::fabs(from.Z - z) + std::fabs(to.Z - z) <
            std::fabs(from.Z - bridge) + std::fabs(to.Z - bridge)) {
            bridge = z;
        }
    }
    AlongBank(route, from, bridge, start);
    const float river = TownLayout::RiverX(bridge);
    // The near end of the deck, then the far one. Going from left to right the signs are -1 and 1,
    // so the figure steps on at 0.12 left of the middle and 0.055 nearer, and off at 0.12 right
    // and 0.055 further.
    route.push_back(Vector3{river + start * BridgeEnd, 0.0f, bridge + start * BridgeSlope});
    route.push_back(Vector3{river + end * BridgeEnd, 0.0f, bridge + end * BridgeSlope});
    // Only the depth of this starting point matters, as AlongBank puts the promenade x in itself.
    // If the destination lies in the bridge's lane, the figure walks to it straight from the deck.
    AlongBank(route, Vector3{end * PromenadeX, 0.0f, bridge}, to.Z, end);
    route.push_back(to);
    return route;
}

void TownLife::Build(World& world) {
    GameObject& life = world.CreateGameObject("Town Life");
    // The root stays inactive until its tree is complete.
    life.SetActive(false);
    GameObject& displayerObject = world.CreateGameObject("Scene Level Displayer", &life);
    auto& displayer = displayerObject.AddComponent<SceneLevelDisplayer>();
    BuildPoints(world, life);
    BuildFolk(world, life, displayer);
    BuildScenery(world, life, displayer);
    life.SetActive(true);
    // Must follow the builders: before them the displayer has no entries to go by.
    displayer.OnRefresh();
}
