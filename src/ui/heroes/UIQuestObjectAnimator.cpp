#include "ui/heroes/UIQuestObjectAnimator.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/SceneSprite.h"
#include "engine/widgets/SceneTappable.h"
#include "ui/framework/UIQuestsController.h"

#include <cmath>
#include <string>

namespace {

constexpr float BoatWidth = 0.1f;
constexpr float BoatHeight = BoatWidth * 96.0f / 128.0f;
// The waterline sits this share of the picture's height above its bottom edge.
constexpr float Waterline = 16.0f / 96.0f;
// How far up the river (in canvas units) a boat sails before it is out of sight.
constexpr float SailDistance = 320.0f;
constexpr float SailSeconds = 3.0f;
// Long enough to find a state at its end.
constexpr float LongAfter = 60.0f;

} // namespace

bool UIQuestObjectAnimator::SailingOut() const {
    const UIQuestsController& quests = *UIQuestsController::Instance;
    return quests.IsOnQuest(ID) && !quests.QuestFinished(ID);
}

void UIQuestObjectAnimator::Start() {
    // A boat already away when the town first shows is out at sea, not setting off.
    const bool away = SailingOut();
    ObjectAnimation->SetBool(OnQuest, away);
    if (away) {
        ObjectAnimation->SetStateTime(LongAfter);
    }
    RefreshObject();
}

void UIQuestObjectAnimator::RefreshObject() {
    const UIQuestsController& quests = *UIQuestsController::Instance;
    ObjectAnimation->SetBool(OnQuest, SailingOut());
    Model->SetActive(quests.QuestUnitUnlocked(ID));
    // A boat at the pier waits to be sent or to be collected from.
    ActionMarker->SetActive(quests.QuestUnitUnlocked(ID) && !SailingOut());
}

void UIQuestObjectAnimator::Update(float deltaTime) {
    if (ActionMarker->ActiveSelf()) {
        _markerTime += deltaTime;
        ActionMarker->transform().Position.Y =
            BoatHeight * 0.8f + 0.012f * std::fabs(std::sin(_markerTime * 4.0f));
    }
}

UIQuestObjectAnimator& UIQuestObjectAnimator::CreatePrefab(GameObject& parent, int id, int index, float x,
                                                           float z) {
    World& world = parent.world();
    GameObject& root = world.CreateGameObject("Boat " + std::to_string(id), &parent);
    root.SetActive(false);
    root.transform().Position = Vector3{x, 0.0f, z};
    auto& figure = root.AddComponent<UIQuestObjectAnimator>();
    figure.ID = id;
    // Takes the taps the town turns into a way to the harbour.
    auto& tappable = root.AddComponent<SceneTappable>();
    tappable.Width = BoatWidth;
    tappable.Height = BoatHeight;

    GameObject& model = world.CreateGameObject("Boat Model", &root);
    model.transform().Position.Y = -Waterline * BoatHeight;
    model.AddComponent<SceneSprite>("art/harbour/boat_" + std::to_string(index % 6 + 1), BoatWidth,
                                    BoatHeight);
    figure.ObjectAnimation = &model.AddComponent<Animator>();
    figure.ObjectAnimation->AddState(AnimatorState{
        "Ship_Idle_Port",
        AnimatorState::When::Default,
        "",
        0,
        {Motion::Slide(0, 0, SailSeconds, Ease::OutQuad), Motion::Fade(1.0f, SailSeconds * 0.5f)}});
    figure.ObjectAnimation->AddState(
        AnimatorState{AtSea,
                      AnimatorState::When::Bool,
                      OnQuest,
                      0,
                      {Motion::Slide(0, -SailDistance, SailSeconds, Ease::InOutQuad),
                       Motion::Fade(0.0f, SailSeconds, Ease::InQuad)}});
    figure.Model = &model;

    GameObject& marker = world.CreateGameObject("Boat Marker", &root);
    marker.transform().Position = Vector3{0.0f, BoatHeight * 0.8f, -0.01f};
    marker.AddComponent<SceneSprite>("art/icons/marker", 0.05f, 0.05f);
    marker.SetActive(false);
    figure.ActionMarker = &marker;
    root.SetActive(true);
    return figure;
}
