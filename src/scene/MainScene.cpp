/*
 * Builds the main scene from the tables of TownLayout and the generator catalogue, grouping
 * scenery, buildings and pick-up spots under parent objects of their own. The town needs both the
 * interface's generator controller and a DataProvider in the world; with either absent, just the
 * GameSceneManager is made. That manager comes last, so tap handlers set up earlier look it up at
 * the moment of the tap instead of holding a pointer.
 */
#include "scene/MainScene.h"

#include "core/DataProvider.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/SceneSprite.h"
#include "scene/CameraMover.h"
#include "scene/CameraUIProxy.h"
#include "scene/CharacterDisplayer.h"
#include "scene/GameSceneManager.h"
#include "scene/Harbour.h"
#include "scene/ResourceSpawner.h"
#include "scene/TownLayout.h"
#include "scene/TownLife.h"
#include "ui/framework/UIGeneratorsController.h"
#include "ui/main/UIGeneratorObject.h"

#include <string>
#include <vector>

namespace {

void BuildScenery(World& world) {
    GameObject& scenery = world.CreateGameObject("Scenery");
    int index = 0;
    for (const TownLayout::Piece& piece : TownLayout::Scenery()) {
        GameObject& object = world.CreateGameObject("Scenery " + std::to_string(index++), &scenery);
        // Lift is negative where a standing picture's foot lies above its bottom edge. A bridge
        // 0.18 high gets -0.18 * 80 / 192 = -0.075, which puts its foot on the ground point.
        object.transform().Position = Vector3{piece.X, piece.Lift, piece.Z};
        auto& sprite = object.AddComponent<SceneSprite>(piece.Sprite, piece.Width, piece.Height);
        sprite.Flat = piece.Flat;
        sprite.Layer = piece.Layer;
    }
}

void BuildTown(World& world, const std::vector<GeneratorData>& generators) {
    GameObject& town = world.CreateGameObject("Town");
    const std::vector<TownLayout::Spot> plots = TownLayout::Plots();
    // One plot index per generator, in catalogue order, handed out by unlock level. Unlock levels
    // 5, 0 and 2 give places 2, 0 and 1, so the first generator stands on plots[2], the left bank
    // of the second row.
    const std::vector<int> places = TownLayout::PlotsForGenerators(generators);
    std::vector<bool> taken(plots.size(), false);
    for (std::size_t i = 0; i < generators.size(); ++i) {
        // A place of -1 marks a generator ranked beyond the last plot; it gets no building.
        if (places[i] < 0) {
            continue;
        }
        const TownLayout::Spot& plot = plots[static_cast<std::size_t>(places[i])];
        UIGeneratorObject& building = UIGeneratorObject::CreatePrefab(town, generators[i].ID, plot.X, plot.Z);
        building.OnTapped.Subscribe([](int id) {
            if (GameSceneManager::Instance != nullptr) {
                GameSceneManager::Instance->OpenGeneratorPanel(id);
            }
        });
        taken[static_cast<std::size_t>(places[i])] = true;
    }
    // Plots still waiting for a business of their own.
    for (std::size_t i = 0; i < plots.size(); ++i) {
        if (taken[i]) {
            continue;
        }
        GameObject& spare = world.CreateGameObject("Spare Plot " + std::to_string(i), &town);
        // Sunk by the anchor share of its height, as the standing scenery is, so the picture's
        // foot meets the plot's point.
        spare.transform().Position =
            Vector3{plots[i].X, -TownLayout::BuildingAnchor * TownLayout::BuildingHeight, plots[i].Z};
        spare.AddComponent<SceneSprite>("art/scene/plot_locked", TownLayout::BuildingWidth,
                                        TownLayout::BuildingHeight);
    }
}

void BuildPickupSpots(World& world) {
    GameObject& pickups = world.CreateGameObject("Pickups");
    int index = 0;
    for (const TownLayout::Spot& spot : TownLayout::CoinSpots()) {
        ResourceSpawner::CreatePrefab(pickups, "Coin Spot " + std::to_string(index++), spot.X, spot.Z, false);
    }
    // Gem spots are numbered from 0 again, apart from the coin spots.
    index = 0;
    for (const TownLayout::Spot& spot : TownLayout::GemSpots()) {
        ResourceSpawner::CreatePrefab(pickups, "Gem Spot " + std::to_string(index++), spot.X, spot.Z, true);
    }
}

void BuildCamera(World& world) {
    GameObject& destination = world.CreateGameObject("CameraDestination");
    GameObject& rig = world.CreateGameObject("CameraRig");
    // Kept inactive while it is put together, so the components wake with their fields and
    // references already set.
    rig.SetActive(false);
    rig.transform().Position = Vector3{TownLayout::StartX, 0.0f, TownLayout::StartZ};
    auto& camera = rig.AddComponent<Camera>();
    camera.UnitSize = TownLayout::UnitSize;
    camera.Tilt = TownLayout::Tilt;
    auto& mover = rig.AddComponent<CameraMover>();
    mover.CameraTransform = &rig;
    mover.DestinationPoint = &destination;
    mover.minXPosition = TownLayout::MinX;
    mover.maxXPosition = TownLayout::MaxX;
    // The mover's Y limits take the layout's Z range: up and down for the camera is depth along
    // the valley.
    mover.minYPosition = TownLayout::MinZ;
    mover.maxYPosition = TownLayout::MaxZ;
    rig.AddComponent<CameraUIProxy>().TouchCamera = &mover;
    rig.SetActive(true);
}

} // namespace

void BuildMainScene(World& world) {
    auto* data = world.FindObjectOfType<DataProvider>();
    if (UIGeneratorsController::Instance != nullptr && data != nullptr) {
        BuildScenery(world);
        BuildTown(world, data->GeneratorsData);
        BuildPickupSpots(world);
        TownLife::Build(world);
        BuildHarbour(world);
        CharacterDisplayer::CreateFigures(world);
        BuildCamera(world);
    }
    // Last: the buildings that joined the scene refresh are handed to the interface by now.
    world.CreateGameObject("GameSceneManager").AddComponent<GameSceneManager>();
}
