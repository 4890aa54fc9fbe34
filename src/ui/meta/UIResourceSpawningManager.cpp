/*
 * Keeps the lists of active gold and gem spots, and answers the controller's SpawnCalled event by
 * showing the pick-up at a random spot of the right list. Spots join and leave through the
 * register methods, which pass each change on to the controller's count. When a pick-up is
 * collected, both ResourceCollected methods pay through the controller first and then float the
 * amount, one at the pick-up and one at the display's own place.
 */
#include "ui/meta/UIResourceSpawningManager.h"

#include "core/Resources.h"
#include "core/TextFormatter.h"
#include "engine/Services.h"
#include "engine/widgets/Camera.h"
#include "ui/framework/UICollectiblesController.h"
#include "ui/framework/UIStyle.h"
#include "ui/main/UITextSpawner.h"
#include "ui/meta/PickupSpot.h"

#include <algorithm>

namespace {
// The amount floats up from just above the pick-up rather than from the ground under it.
constexpr float TextLift = 0.1f;
} // namespace

UIResourceSpawningManager* UIResourceSpawningManager::Instance = nullptr;

void UIResourceSpawningManager::Awake() {
    Instance = this;
    // Spots have to join after this: one registered earlier is dropped from the lists.
    resourceSpawners.clear();
    gemSpawners.clear();
    if (UICollectiblesController::Instance != nullptr) {
        _spawnToken =
            UICollectiblesController::Instance->SpawnCalled.Subscribe([this](int index) { Spawn(index); });
        _subscribed = true;
    }
}

void UIResourceSpawningManager::OnDestroy() {
    // The callback captures this manager, so it must leave the event before the manager is gone.
    if (_subscribed && UICollectiblesController::Instance != nullptr) {
        UICollectiblesController::Instance->SpawnCalled.Unsubscribe(_spawnToken);
    }
    _subscribed = false;
    // If a newer manager has already taken Instance, the old one must not clear it.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void UIResourceSpawningManager::RegisterToResourceSpawners(PickupSpot* spawner, bool gems) {
    std::vector<PickupSpot*>& spots = gems ? gemSpawners : resourceSpawners;
    // A spot counts once however often it is enabled.
    if (std::find(spots.begin(), spots.end(), spawner) != spots.end()) {
        return;
    }
    spots.push_back(spawner);
    if (UICollectiblesController::Instance != nullptr) {
        UICollectiblesController::Instance->AddToResourceSpawnersCount(gems ? Gems : Gold);
    }
}

void UIResourceSpawningManager::RemoeFromResourceSpawners(PickupSpot* spawner, bool gems) {
    // The lists hold plain pointers and own no spot, so a spot must be taken out before it is
    // destroyed, or Spawn could pick it.
    std::vector<PickupSpot*>& spots = gems ? gemSpawners : resourceSpawners;
    // Only a registered spot is taken off the count, so the count never drifts below the spots.
    if (std::erase(spots, spawner) == 0) {
        return;
    }
    if (UICollectiblesController::Instance != nullptr) {
        UICollectiblesController::Instance->RemoveFromResourceSpawnersCount(gems ? Gems : Gold);
    }
}

void UIResourceSpawningManager::Spawn(int resourceIndex) {
    std::vector<PickupSpot*>* spots = nullptr;
    if (resourceIndex == Gems) {
        spots = &gemSpawners;
    } else if (resourceIndex == Gold) {
        spots = &resourceSpawners;
    }
    // An unknown index or a kind with no active spot drops the request; it is not kept for a spot
    // that joins later.
    if (spots == nullptr || spots->empty()) {
        return;
    }
    const int pick = Services::Random().Range(0, static_cast<int>(spots->size()));
    (*spots)[static_cast<std::size_t>(pick)]->ShowResource(static_cast<Resources>(resourceIndex));
}

// Without a controller nothing is paid and the amount is 0. A missing text display does not stop
// the payment, as callers look for it only afterwards.
double UIResourceSpawningManager::Pay(int resourceId) {
    return UICollectiblesController::Instance != nullptr
               ? UICollectiblesController::Instance->ResourceCollected(resourceId)
               : 0.0;
}

void UIResourceSpawningManager::ResourceCollected(int resourceId, const Vector3& position) {
    const double amount = Pay(resourceId);
    if (TextSpawner != nullptr) {
        TextSpawner->SetTextInPosition(AmountText(resourceId, amount), TextStart(position));
    }
}

Vector3 UIResourceSpawningManager::TextStart(const Vector3& position) const {
    Vector3 start{position.X, position.Y + TextLift, position.Z};
    const Camera* camera = Camera::Main(world());
    if (camera == nullptr || TextSpawner == nullptr) {
        return start;
    }
    // The whole rise, text and all, must stay clear of the top bar: a pick-up just under it
    // sends its amount up from lower down.
    constexpr float TextHeight = 60.0f;
    const float highest = UIStyle::TopInset + UIStyle::TopBarHeight + UIStyle::Gap + TextHeight;
    // Canvas heights grow downwards, so a smaller Y is higher on screen. This is where the text
    // ends its rise, not where it starts.
    const float top = camera->ToCanvas(Vector3{start.X, start.Y + TextSpawner->RiseHeight, start.Z}).Y;
    if (top < highest) {
        // Dividing by the scale turns canvas units into world units. With highest at 300, top at
        // 250 and a scale of 100, the start drops by 0.5, and the end of the rise drops with it.
        start.Y -= (highest - top) / camera->Scale();
    }
    return start;
}

void UIResourceSpawningManager::ResourceCollected(int resourceId) {
    const double amount = Pay(resourceId);
    if (TextSpawner != nullptr) {
        TextSpawner->SetText(AmountText(resourceId, amount));
    }
}

std::string UIResourceSpawningManager::AmountText(int resourceId, double amount) {
    // Only exactly 1 is singular; 0 takes "gems" too. Any id other than Gems is written as money.
    if (resourceId == Gems) {
        // A dollar sign on gems would read as money.
        return TextFormatter::ToString(amount) + (amount == 1.0 ? " gem" : " gems");
    }
    return TextFormatter::ToCurrency(amount);
}
