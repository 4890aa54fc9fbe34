#include "scene/Harbour.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/widgets/SceneLabel.h"
#include "engine/widgets/SceneSprite.h"
#include "engine/widgets/SceneTappable.h"
#include "scene/PanelOpenerObject.h"
#include "scene/TownLayout.h"
#include "ui/framework/UIQuestsController.h"
#include "ui/heroes/UIQuestObjectAnimator.h"

#include <vector>

namespace {
// Above the water (layer 1), under every standing picture.
constexpr int PierLayer = 2;
} // namespace

void BuildHarbour(World& world) {
    if (UIQuestsController::Instance == nullptr) {
        return;
    }
    GameObject& harbour = world.CreateGameObject("Harbour");
    const TownLayout::Spot spot = TownLayout::Pier();
    GameObject& pier = world.CreateGameObject("Pier", &harbour);
    pier.transform().Position = Vector3{spot.X, 0.0f, spot.Z};
    auto& deck =
        pier.AddComponent<SceneSprite>("art/harbour/pier", TownLayout::PierWidth, TownLayout::PierLength);
    deck.Flat = true;
    deck.Layer = PierLayer;
    pier.AddComponent<SceneTappable>();
    pier.AddComponent<PanelOpenerObject>();

    GameObject& sign = world.CreateGameObject("Pier Sign", &harbour);
    // On the near end of the deck, clear of the round buttons on the bank above it.
    sign.transform().Position = Vector3{spot.X, 0.0f, spot.Z - TownLayout::PierLength * 0.5f + 0.04f};
    sign.AddComponent<SceneLabel>("Harbour", 40.0f);

    const auto& units = UIQuestsController::Instance->QuestUnits();
    const std::vector<TownLayout::Spot> moorings = TownLayout::Moorings(static_cast<int>(units.size()));
    for (std::size_t i = 0; i < units.size(); ++i) {
        UIQuestObjectAnimator& boat = UIQuestObjectAnimator::CreatePrefab(
            harbour, units[i].ID, static_cast<int>(i), moorings[i].X, moorings[i].Z);
        // A boat is as good a way to the harbour as the pier.
        boat.gameObject().AddComponent<PanelOpenerObject>();
    }
}
