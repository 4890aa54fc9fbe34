/*
 * Places the townsfolk along the river and shows each one once its conditions hold. CreateFigures
 * builds, for each character, a displayer object carrying the rule and a child object carrying the
 * picture. Start subscribes to level, unlock and new-town events, and each of them runs Draw,
 * which works out the visibility afresh from the controllers. The figure must be the displayer's
 * first child, since that is the one Draw switches.
 */
#include "scene/CharacterDisplayer.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/widgets/SceneSprite.h"
#include "scene/TownLayout.h"
#include "ui/framework/UICharactersController.h"
#include "ui/framework/UIPlayerController.h"
#include "ui/framework/UITownsController.h"

#include <string>

namespace {

// The standing figure drawn for a portrait: "art/characters/mayor" stands in the town as
// "art/figures/mayor"; a portrait from elsewhere stands as it is.
Picture FigureFor(const Picture& portrait) {
    const std::string prefix = "art/characters/";
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test.
    return portrait.rfind(prefix, 0) == 0 ? "art/figures/" + portrait.substr(prefix.size()) : portrait;
}

} // namespace

void CharacterDisplayer::Start() {
    if (!_subscribed) {
        _subscribed = true;
        // The player and character controllers must exist by now; only the towns controller may be
        // absent.
        _levelToken = UIPlayerController::Instance->LeveledUp.Subscribe([this](int) { Draw(); });
        _unlockToken = UICharactersController::Instance->CharacterUnlocked.Subscribe([this] { Draw(); });
        if (UITownsController::Instance != nullptr) {
            _newTownToken =
                UITownsController::Instance->OnNewTownFounded.Subscribe([this](double) { Draw(); });
        }
    }
    // The events report only changes, so the present state has to be drawn once here.
    Draw();
}

void CharacterDisplayer::OnDestroy() {
    if (!_subscribed) {
        return;
    }
    // A controller may be gone before this object is, so each one is checked again.
    if (UIPlayerController::Instance != nullptr) {
        UIPlayerController::Instance->LeveledUp.Unsubscribe(_levelToken);
    }
    if (UICharactersController::Instance != nullptr) {
        UICharactersController::Instance->CharacterUnlocked.Unsubscribe(_unlockToken);
    }
    if (UITownsController::Instance != nullptr) {
        UITownsController::Instance->OnNewTownFounded.Unsubscribe(_newTownToken);
    }
}

void CharacterDisplayer::Draw() {
    if (gameObject().Children().empty()) {
        return;
    }
    // A character that needs no unlocking counts as won without asking the controller.
    const bool won = !NeedsUnlocking || UICharactersController::Instance->IsUnlocked(CharacterTypeId);
    const bool levelReached = UIPlayerController::Instance->GetLevel() >= VisibleFromLevel;
    // Only the child is switched; the displayer stays as it is and can show the figure again on a
    // later event.
    gameObject().Children().front()->SetActive(won && levelReached);
}

// Creates nothing unless both controllers that the figures depend on already exist.
void CharacterDisplayer::CreateFigures(World& world) {
    const UICharactersController* characters = UICharactersController::Instance;
    if (characters == nullptr || UIPlayerController::Instance == nullptr) {
        return;
    }
    constexpr float FigureWidth = 0.085f;
    constexpr float FigureHeight = 0.17f;
    GameObject& folk = world.CreateGameObject("Townsfolk");
    const int count = characters->CharactersAmount();
    // Two characters share a row through the integer division: ids 0 and 1 take row 0, at z 0.16
    // and 0.25, and ids 2 and 3 lie one RowSpacing further up.
    for (int id = 0; id < count; ++id) {
        // Along the banks between the rows of plots, left and right of the river by turns; the
        // later friends stroll further up the valley.
        const float z =
            0.2f + TownLayout::RowSpacing * static_cast<float>(id / 2) + (id % 2 == 0 ? -0.04f : 0.05f);
        const float side = id % 2 == 0 ? -1.0f : 1.0f;
        // The offset is taken from the river's course at this z, so the figures keep 0.2 to either
        // side as it bends.
        const float x = TownLayout::RiverX(z) + side * 0.2f;
        GameObject& displayer = world.CreateGameObject("CharacterDisplayer " + std::to_string(id), &folk);
        displayer.transform().Position = Vector3{x, 0.0f, z};
        auto& figureRule = displayer.AddComponent<CharacterDisplayer>();
        figureRule.CharacterTypeId = id;
        figureRule.NeedsUnlocking = characters->NeedsUnlocking(id);
        // The first friends greet the player from the start; each later one from a level on.
        figureRule.VisibleFromLevel = id;
        GameObject& figure = world.CreateGameObject("Character Figure " + std::to_string(id), &displayer);
        figure.AddComponent<SceneSprite>(FigureFor(characters->CharacterImage(id)), FigureWidth,
                                         FigureHeight);
        // The figure starts hidden, and the first Draw decides whether it appears.
        figure.SetActive(false);
    }
}
