#include "ui/main/UIGeneratorObject.h"

#include "core/Resources.h"
#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/ParticleEffect.h"
#include "engine/widgets/SceneBounds.h"
#include "engine/widgets/SceneLabel.h"
#include "engine/widgets/SceneSprite.h"
#include "engine/widgets/SceneTappable.h"
#include "engine/widgets/SceneTransform.h"
#include "generators/GeneratorData.h"
#include "ui/framework/UIGeneratorsController.h"
#include "ui/framework/UIObject.h"
#include "ui/main/TownScale.h"
#include "ui/main/UIFlyingIcons.h"
#include "ui/main/UITextSpawner.h"
#include "ui/menus/UIAudioManager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

constexpr float ProgressBarWidth = 0.24f;
constexpr float ProgressBarHeight = 0.028f;
// The pictures put the middle of their plot a little above their bottom edge.
constexpr float Sink = -TownScale::BuildingAnchor * TownScale::BuildingHeight;
constexpr float BubbleWidth = 0.085f;
constexpr float BubbleHeight = BubbleWidth * 112.0f / 96.0f;
// Beside the marker, over the right-hand half of the roof.
constexpr float BubbleOffset = 0.085f;

const char* ResourceWord(int resourceId, double amount) {
    switch (resourceId) {
    case Gems:
        return amount == 1.0 ? " gem" : " gems";
    case Bolt:
        return amount == 1.0 ? " bolt" : " bolts";
    case Ticket:
        return amount == 1.0 ? " ticket" : " tickets";
    default:
        return "";
    }
}

} // namespace

void UIGeneratorObject::Awake() {
    UIGeneratorsController& generators = *UIGeneratorsController::Instance;
    _dataReference = generators.GetDataForID(ID);
    _generatedToken = generators.Generated.Subscribe([this](int id) { OnGenerated(id); });
    _unlockedToken = generators.Unlocked.Subscribe([this](int id) { OnUnlocked(id); });
    _subscribed = true;
    if (UseModelsFromScene) {
        for (GameObject* model : GeneratorLevels) {
            model->SetActive(false);
        }
    } else {
        GeneratorLevels.clear();
        World& scene = world();
        for (std::size_t i = 0; i < _dataReference->ObjectModels.size(); ++i) {
            GameObject& model = scene.CreateGameObject("Model " + std::to_string(i), ModelsParentObject);
            model.SetActive(false);
            model.AddComponent<SceneSprite>(_dataReference->ObjectModels[i], TownScale::BuildingWidth,
                                            TownScale::BuildingHeight);
            GeneratorLevels.push_back(&model);
        }
    }
    if (_dataReference->Unlocked) {
        if (_dataReference->BeingUpgraded) {
            ShowUpgrade();
        } else {
            ShowGeneratorLevel(_dataReference->CurrentTier);
        }
    }
    UpdateLockedLabel();
    PlaceOverlays();
}

void UIGeneratorObject::OnDestroy() {
    UIObject::OnDestroy();
    if (_subscribed && UIGeneratorsController::Instance != nullptr) {
        UIGeneratorsController::Instance->Generated.Unsubscribe(_generatedToken);
        UIGeneratorsController::Instance->Unlocked.Unsubscribe(_unlockedToken);
    }
    _subscribed = false;
}

void UIGeneratorObject::ShowGeneratorLevel(int level) {
    if (level == activeLevel) {
        return;
    }
    for (GameObject* model : GeneratorLevels) {
        model->SetActive(false);
    }
    UpgradeAnimation->SetActive(false);
    if (UpgradeSliderContainer != nullptr) {
        UpgradeSliderContainer->SetActive(false);
    }
    if (!GeneratorLevels.empty()) {
        const int last = static_cast<int>(GeneratorLevels.size()) - 1;
        GeneratorLevels[static_cast<std::size_t>(std::min(level, last))]->SetActive(true);
    }
    activeLevel = level;
    upgradingShown = false;
    PlaceOverlays();
}

void UIGeneratorObject::ShowUpgrade() {
    if (HideModelWhenUpgrading) {
        for (GameObject* model : GeneratorLevels) {
            model->SetActive(false);
        }
    }
    UpgradeAnimation->SetActive(true);
    if (UpgradeSliderContainer != nullptr) {
        UpgradeSliderContainer->SetActive(true);
    }
    upgradingShown = true;
    PlaceOverlays();
}

void UIGeneratorObject::Update(float deltaTime) {
    if (_dataReference->BeingUpgraded && UpgradeSliderContainer != nullptr) {
        const UIGeneratorsController& generators = *UIGeneratorsController::Instance;
        const float progress = std::clamp(generators.UpgradeProgress(ID), 0.0f, 1.0f);
        // The fill grows from the bar's left end.
        UpgradeProgressSlider->Width = ProgressBarWidth * progress;
        UpgradeProgressSlider->gameObject().transform().Position.X =
            -ProgressBarWidth * 0.5f * (1.0f - progress);
        UpgradeTimeLeft->Text = TextFormatter::ToTime(generators.GetUpgradeTimeLeft(ID), false);
    }
    if (ActionReadyIndicator->ActiveSelf()) {
        _markerTime += deltaTime;
        ActionReadyIndicator->transform().Position.Y =
            _markerRest + 0.015f * std::fabs(std::sin(_markerTime * 4.0f));
    }
}

float UIGeneratorObject::MarkerHeight() const {
    // An empty plot is flat: the marker floats just above it instead of above a roof.
    if (_dataReference->CurrentTier == 0 && !upgradingShown) {
        return 0.1f;
    }
    const float base = ScenePosition(gameObject()).Y;
    std::optional<SceneBox> drawn = DrawnBounds(*ModelsParentObject);
    if (!drawn && upgradingShown) {
        drawn = DrawnBounds(*UpgradeAnimation);
    }
    return (drawn ? drawn->Top - base : Sink + TownScale::BuildingHeight) + 0.02f;
}

void UIGeneratorObject::PlaceOverlays() {
    const float top = MarkerHeight();
    _markerRest = top;
    ActionReadyIndicator->transform().Position.Y = top;
    if (StoredBubble != nullptr) {
        StoredBubble->transform().Position = Vector3{BubbleOffset, top - 0.04f, -0.05f};
    }
    // The timer sits on the body of the building and the floating texts rise from its middle to
    // just under the roof, so neither reaches the building behind.
    const float body = top - 0.02f - Sink;
    if (UpgradeSliderContainer != nullptr) {
        UpgradeSliderContainer->transform().Position.Y = Sink + body * 0.55f;
    }
    if (TextSpawner != nullptr) {
        TextSpawner->SetOrigin(Vector3{0.0f, Sink + body * 0.4f, -0.03f});
    }
}

void UIGeneratorObject::UpdateStoredBubble() {
    if (StoredBubble == nullptr) {
        return;
    }
    const UIGeneratorsController& generators = *UIGeneratorsController::Instance;
    const int resource = generators.StoredResourceIndex(ID);
    const bool show =
        resource >= 0 && _dataReference->Unlocked && generators.StoredResource(ID, resource) > 0.0;
    StoredBubble->SetActive(show);
    if (show) {
        const std::string look = resource == Bolt ? "art/town/bubble_bolts" : "art/town/bubble_gold";
        StoredBubbleSprite->Sprite = generators.StorageFull(ID, resource) ? look + "_full" : look;
    }
}

void UIGeneratorObject::CollectStored() {
    UIGeneratorsController& generators = *UIGeneratorsController::Instance;
    const int resource = generators.StoredResourceIndex(ID);
    // While a panel is open the town is only a backdrop.
    if (resource < 0 || UIObject::PanelOpen()) {
        return;
    }
    const double amount = generators.StoredResource(ID, resource);
    if (amount <= 0.0) {
        return;
    }
    generators.CollectFromGenerator(ID);
    const std::string text = resource == Gold
                                 ? "+" + TextFormatter::ToCurrency(amount)
                                 : "+" + TextFormatter::ToString(amount) + ResourceWord(resource, amount);
    TextSpawner->SetText(text);
    if (const Camera* camera = Camera::Main(world());
        camera != nullptr && UIFlyingIcons::Instance != nullptr) {
        Vector3 middle = ScenePosition(*StoredBubble);
        middle.Y += BubbleHeight * 0.6f;
        const Camera::Point from = camera->ToCanvas(middle);
        UIFlyingIcons::Instance->Fly(resource, from.X, from.Y, std::clamp(static_cast<int>(amount), 3, 8));
    }
    if (CollectSound != nullptr) {
        CollectSound->Play();
    }
    StoredBubble->SetActive(false);
}

void UIGeneratorObject::OnUnlocked(int id) {
    if (id == ID) {
        ShowGeneratorLevel(_dataReference->CurrentTier);
        UpdateLockedLabel();
    }
}

void UIGeneratorObject::UpdateLockedLabel() {
    if (LockedLabel != nullptr) {
        LockedLabel->Text = "Lv " + std::to_string(_dataReference->UnlockedOnLevel);
        LockedLabel->gameObject().Parent()->SetActive(!_dataReference->Unlocked);
    }
}

void UIGeneratorObject::RefreshObject() {
    const UIGeneratorsController& generators = *UIGeneratorsController::Instance;
    if (_dataReference->BeingUpgraded && !upgradingShown) {
        ShowUpgrade();
    } else if (!_dataReference->BeingUpgraded && upgradingShown) {
        UpgradeFinishedParticles->Play();
        if (UIAudioManager::Instance != nullptr) {
            UIAudioManager::Instance->PlayOnce(AudioSources::Chime);
        }
        ShowGeneratorLevel(_dataReference->CurrentTier);
    }
    // A locked plot offers nothing to tap, although its construction would already be possible.
    ActionReadyIndicator->SetActive(_dataReference->Unlocked && !upgradingShown &&
                                    (generators.CanBuyLevelUp(ID) || generators.CanUpgrade(ID)));
    UpdateLockedLabel();
    UpdateStoredBubble();
}

void UIGeneratorObject::OnGenerated(int id) {
    if (id == ID) {
        TextSpawner->SetText("+" + TextFormatter::ToCurrency(UIGeneratorsController::Instance->MoneyPerSecond(
                                       ID, Gold, UIGeneratorsController::Instance->GeneratorLevel(ID))));
    }
}

void UIGeneratorObject::Tapped() {
    // A locked plot has no building to tap yet.
    if (!_dataReference->Unlocked) {
        return;
    }
    OnTapped.Raise(ID);
}

UIGeneratorObject& UIGeneratorObject::CreatePrefab(GameObject& parent, int id, float x, float z) {
    World& world = parent.world();
    GameObject& root = world.CreateGameObject("Building " + std::to_string(id), &parent);
    root.SetActive(false);
    root.transform().Position = Vector3{x, 0.0f, z};
    auto& building = root.AddComponent<UIGeneratorObject>();
    building.ID = id;

    auto& tappable = root.AddComponent<SceneTappable>();
    tappable.OnTap.Subscribe([&building] { building.Tapped(); });

    const float sink = Sink;
    building.ModelsParentObject = &world.CreateGameObject("Models", &root);
    building.ModelsParentObject->transform().Position.Y = sink;

    // The scaffolding stands just in front of the model, so it is drawn over it.
    GameObject& scaffolding = world.CreateGameObject("Scaffolding", &root);
    scaffolding.transform().Position = Vector3{0.0f, sink, -0.01f};
    scaffolding.AddComponent<SceneSprite>("art/scene/scaffolding", TownScale::BuildingWidth,
                                          TownScale::BuildingHeight);
    scaffolding.SetActive(false);
    building.UpgradeAnimation = &scaffolding;

    GameObject& progress = world.CreateGameObject("Upgrade Progress", &root);
    progress.transform().Position = Vector3{0.0f, TownScale::BuildingHeight * 0.55f, -0.02f};
    GameObject& track = world.CreateGameObject("Upgrade Progress Track", &progress);
    auto& trackSprite = track.AddComponent<SceneSprite>("", ProgressBarWidth, ProgressBarHeight);
    trackSprite.Tint = Color::Hex(0x3B2F2A, 200);
    GameObject& fill = world.CreateGameObject("Upgrade Progress Fill", &progress);
    fill.transform().Position.Z = -0.001f;
    building.UpgradeProgressSlider = &fill.AddComponent<SceneSprite>("", 0.0f, ProgressBarHeight);
    building.UpgradeProgressSlider->Tint = Color::Hex(0xFFC83D);
    GameObject& timeLeft = world.CreateGameObject("Upgrade Time Left", &progress);
    timeLeft.transform().Position.Y = ProgressBarHeight + 0.01f;
    building.UpgradeTimeLeft = &timeLeft.AddComponent<SceneLabel>("", 40.0f);
    progress.SetActive(false);
    building.UpgradeSliderContainer = &progress;

    GameObject& particles = world.CreateGameObject("Upgrade Finished Particles", &root);
    building.UpgradeFinishedParticles = &particles.AddComponent<ParticleEffect>();
    building.UpgradeFinishedParticles->OriginLift = TownScale::BuildingHeight * TownScale::UnitSize * 0.6f;

    GameObject& marker = world.CreateGameObject("Action Marker", &root);
    marker.transform().Position = Vector3{0.0f, TownScale::BuildingHeight + 0.02f, -0.03f};
    marker.AddComponent<SceneSprite>("art/icons/marker", 0.06f, 0.06f);
    marker.SetActive(false);
    building.ActionReadyIndicator = &marker;

    building.TextSpawner = &UITextSpawner::CreatePrefab(root, 3, TownScale::BuildingHeight + 0.06f);
    // Far enough in a showing time that two texts in the air do not touch.
    building.TextSpawner->RiseHeight = 0.16f;

    GameObject& locked = world.CreateGameObject("Locked Plot", &root);
    locked.transform().Position.Y = sink;
    locked.AddComponent<SceneSprite>("art/scene/plot_locked", TownScale::BuildingWidth,
                                     TownScale::BuildingHeight);
    GameObject& lockedText = world.CreateGameObject("Locked Label", &locked);
    lockedText.transform().Position = Vector3{0.0f, -sink + 0.03f, -0.04f};
    building.LockedLabel = &lockedText.AddComponent<SceneLabel>("", 44.0f);
    locked.SetActive(false);

    // What the player sees of the building is what takes its taps: the model, the scaffolding
    // or the locked plot, and the marker over them.
    tappable.Shape = {building.ModelsParentObject, &scaffolding, &locked, &marker};

    GameObject& bubble = world.CreateGameObject("Stored Bubble", &root);
    building.StoredBubbleSprite =
        &bubble.AddComponent<SceneSprite>("art/town/bubble_bolts", BubbleWidth, BubbleHeight);
    auto& bubbleTap = bubble.AddComponent<SceneTappable>();
    bubbleTap.Shape = {&bubble};
    bubbleTap.OnTap.Subscribe([&building] { building.CollectStored(); });
    bubble.SetActive(false);
    building.StoredBubble = &bubble;
    building.CollectSound = &root.AddComponent<AudioSource>("audio/chime");

    root.SetActive(true);
    return building;
}
