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
#include "ui/framework/TownScale.h"
#include "ui/framework/UIGeneratorsController.h"
#include "ui/framework/UIObject.h"
#include "ui/framework/UITownsController.h"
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
constexpr float BubbleOffset = 0.1f;
constexpr float MarkerSize = 0.06f;
constexpr float MarkerBounce = 0.015f;
// An empty plot is flat: its marker floats just above the ground instead of on a roof.
constexpr float EmptyPlotRoof = 0.17f;
constexpr float OverlayGap = 0.006f;
// A building's strip of screen ends where the ground line of the row behind runs.
constexpr float StripTop = TownScale::RowSpacing * TownScale::Tilt;
constexpr float TimeLeftFont = 40.0f;
constexpr float FloatingTextFont = 44.0f;
// Where the floating texts start, just over the ground line.
constexpr float FloatingTextRest = 0.005f;

// The marker, the bubble and the timer stand a little in front of the model, so they are drawn
// over it; stepping nearer also lowers them on screen, which their lift makes up for.
constexpr float MarkerDepth = -0.03f;
constexpr float BubbleDepth = -0.05f;
constexpr float TimerDepth = -0.02f;
constexpr float LiftForDepth(float depth) {
    return -depth * TownScale::Tilt;
}

// A scene text's height in scene units: a line of the interface font is about 1.17 of its size.
constexpr float TextHeight(float fontSize) {
    return fontSize * 1.17f / TownScale::UnitSize;
}

// The bar with the time left just over it.
constexpr float TimerHeight = ProgressBarHeight + 0.004f + TextHeight(TimeLeftFont);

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
    if (UITownsController::Instance != nullptr) {
        _newTownToken =
            UITownsController::Instance->OnNewTownFounded.Subscribe([this](double) { OnNewTownFounded(); });
    }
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
    ShowFromRecord();
}

void UIGeneratorObject::ShowFromRecord() {
    for (GameObject* model : GeneratorLevels) {
        model->SetActive(false);
    }
    UpgradeAnimation->SetActive(false);
    if (UpgradeSliderContainer != nullptr) {
        UpgradeSliderContainer->SetActive(false);
    }
    activeLevel = -1;
    upgradingShown = false;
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

void UIGeneratorObject::OnNewTownFounded() {
    ShowFromRecord();
    UpdateStoredBubble();
    ActionReadyIndicator->SetActive(false);
    // The celebration covers the town first: the starters burst into life once it is seen again.
    newTownBurstDue = _dataReference->Unlocked;
}

void UIGeneratorObject::OnDestroy() {
    UIObject::OnDestroy();
    if (_subscribed && UIGeneratorsController::Instance != nullptr) {
        UIGeneratorsController::Instance->Generated.Unsubscribe(_generatedToken);
        UIGeneratorsController::Instance->Unlocked.Unsubscribe(_unlockedToken);
    }
    if (_subscribed && UITownsController::Instance != nullptr) {
        UITownsController::Instance->OnNewTownFounded.Unsubscribe(_newTownToken);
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
            _markerRest + LiftForDepth(MarkerDepth) + MarkerBounce * std::fabs(std::sin(_markerTime * 4.0f));
    }
}

float UIGeneratorObject::RoofHeight() const {
    if (_dataReference->CurrentTier == 0 && !upgradingShown) {
        return EmptyPlotRoof;
    }
    // The top of what is drawn of the model (or, with none, of the scaffolding): a small picture
    // leaves the top of its rect clear, and a marker up there would stand on the plot behind.
    const float base = ScenePosition(gameObject()).Y;
    for (const GameObject* drawn : {ModelsParentObject, UpgradeAnimation}) {
        std::optional<float> roof;
        for (const SceneSprite* sprite : DrawnSprites(*drawn)) {
            if (!sprite->Flat) {
                const float top = ScenePosition(sprite->gameObject()).Y + OpaqueHeight(*sprite) - base;
                roof = std::max(roof.value_or(top), top);
            }
        }
        if (roof) {
            return *roof;
        }
    }
    return Sink + TownScale::BuildingHeight;
}

void UIGeneratorObject::PlaceOverlays() {
    // A building owns the strip of screen from its ground line up to that of the row behind, which
    // the tallest roofs reach. The marker and the bubble sit on the drawn roof, the timer under
    // them and the floating texts rise where the rest of the strip leaves room, so nothing lands
    // on a neighbour or covers another.
    const float roof = RoofHeight();
    _markerRest = roof - MarkerSize - MarkerBounce;
    ActionReadyIndicator->transform().Position =
        Vector3{0.0f, _markerRest + LiftForDepth(MarkerDepth), MarkerDepth};
    float ceiling = ActionReadyIndicator->ActiveSelf() ? _markerRest : roof;
    if (StoredBubble != nullptr) {
        StoredBubble->transform().Position =
            Vector3{BubbleOffset, roof - BubbleHeight + LiftForDepth(BubbleDepth), BubbleDepth};
        if (StoredBubble->ActiveSelf()) {
            ceiling = std::min(ceiling, roof - BubbleHeight);
        }
    }
    if (UpgradeSliderContainer != nullptr) {
        const float timer = ceiling - OverlayGap - TimerHeight;
        UpgradeSliderContainer->transform().Position =
            Vector3{0.0f, timer + LiftForDepth(TimerDepth), TimerDepth};
        if (upgradingShown) {
            ceiling = timer;
        }
    }
    if (TextSpawner != nullptr) {
        // The texts rise through the larger free stretch of the strip: under the lowest of these,
        // or over the roof of a small building, short of the plot behind (its picture reaches
        // below its ground line).
        const float under = ceiling - OverlayGap - FloatingTextRest;
        const float over = StripTop + Sink - roof - 2.0f * OverlayGap;
        const bool aboveRoof = over > under;
        TextSpawner->SetOrigin(Vector3{0.0f, aboveRoof ? roof + OverlayGap : FloatingTextRest, 0.0f});
        TextSpawner->RiseHeight = std::max(0.0f, (aboveRoof ? over : under) - TextHeight(FloatingTextFont));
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
    // The amount collected matters more than the rate floating up already.
    TextSpawner->ReplaceText(text);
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
    if (newTownBurstDue && !UIObject::PanelOpen()) {
        UpgradeFinishedParticles->Play();
        newTownBurstDue = false;
    }
    // What shows now decides where the timer and the floating texts fit.
    PlaceOverlays();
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
    progress.transform().Position.Z = TimerDepth;
    GameObject& track = world.CreateGameObject("Upgrade Progress Track", &progress);
    auto& trackSprite = track.AddComponent<SceneSprite>("", ProgressBarWidth, ProgressBarHeight);
    trackSprite.Tint = Color::Hex(0x3B2F2A, 200);
    GameObject& fill = world.CreateGameObject("Upgrade Progress Fill", &progress);
    fill.transform().Position.Z = -0.001f;
    building.UpgradeProgressSlider = &fill.AddComponent<SceneSprite>("", 0.0f, ProgressBarHeight);
    building.UpgradeProgressSlider->Tint = Color::Hex(0xFFC83D);
    GameObject& timeLeft = world.CreateGameObject("Upgrade Time Left", &progress);
    timeLeft.transform().Position.Y = ProgressBarHeight + 0.004f;
    building.UpgradeTimeLeft = &timeLeft.AddComponent<SceneLabel>("", TimeLeftFont);
    progress.SetActive(false);
    building.UpgradeSliderContainer = &progress;

    GameObject& particles = world.CreateGameObject("Upgrade Finished Particles", &root);
    building.UpgradeFinishedParticles = &particles.AddComponent<ParticleEffect>();
    building.UpgradeFinishedParticles->OriginLift = TownScale::BuildingHeight * TownScale::UnitSize * 0.6f;

    GameObject& marker = world.CreateGameObject("Action Marker", &root);
    marker.transform().Position.Z = MarkerDepth;
    marker.AddComponent<SceneSprite>("art/icons/marker", 0.06f, 0.06f);
    marker.SetActive(false);
    building.ActionReadyIndicator = &marker;

    // One text in the air at a time: each shows the same rate, and a busy town stays readable.
    building.TextSpawner = &UITextSpawner::CreatePrefab(root, 1, FloatingTextRest);
    for (SceneLabel* text : building.TextSpawner->TextPanels) {
        text->FontSize = FloatingTextFont;
    }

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
