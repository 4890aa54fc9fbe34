/*
 * Connects the interface to the analytics manager in both directions. Awake looks the manager up,
 * listens for its rate-us event and publishes the component as Instance; calls then go down to the
 * manager, while the event comes back up through CallRateUs as RateUsCalled. The forwarding
 * methods use the manager without a null test, so they need an Awake that found one.
 */
#include "ui/framework/UIAnalyticsController.h"

#include "engine/World.h"
#include "rewards/AnalyticsManager.h"

UIAnalyticsController* UIAnalyticsController::Instance = nullptr;

void UIAnalyticsController::Awake() {
    _manager = world().FindObjectOfType<AnalyticsManager>();
    if (_manager != nullptr) {
        _rateUsToken = _manager->OnRateUsCalled.Subscribe([this] { CallRateUs(); });
    }
    Instance = this;
}

void UIAnalyticsController::OnDestroy() {
    // The manager outlives the interface scene, so it must not keep calling into a gone facade.
    if (_manager != nullptr) {
        _manager->OnRateUsCalled.Unsubscribe(_rateUsToken);
    }
    // Another instance may have taken the slot since, and clearing it then would cut off the live
    // one.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void UIAnalyticsController::GiveConsent() {
    _manager->GiveConsent();
}
void UIAnalyticsController::WithdrawConsent() {
    _manager->WithdrawConsent();
}
bool UIAnalyticsController::IsConsentGiven() const {
    return _manager->IsConsentGiven();
}
bool UIAnalyticsController::IsNewGame() const {
    return _manager->IsNewGame();
}
void UIAnalyticsController::OpenStorePage() {
    _manager->OpenStorePage();
}
void UIAnalyticsController::CallRateUs() {
    RateUsCalled.Raise();
}
