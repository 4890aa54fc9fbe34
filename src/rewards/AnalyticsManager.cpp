/*
 * Sends game events to the social SDK while the player consents, and raises a rating request at
 * two levels. Init ties the log methods to the game's events, except for the new town, which is
 * logged by a direct call. Consent lives in the game data, apart from whether the SDK runs, and an
 * event is dropped unless both hold.
 */
#include "rewards/AnalyticsManager.h"

#include "core/GameData.h"
#include "engine/Services.h"
#include "generators/PlayerManager.h"
#include "meta/EventsListener.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Call once: each call subscribes the handlers again. Consent already present in the game data
// starts the SDK without a new acceptance.
void AnalyticsManager::Init(GameData& data, PlayerManager& playerManager, EventsListener& eventsListener) {
    _data = &data;
    _playerManager = &playerManager;
    _eventsListener = &eventsListener;
    _playerManager->OnLeveledUp.Subscribe([this](int) { CheckRateUs(); });
    _eventsListener->OnPlayerLevelUp.Subscribe([this](int level) { LogLevelAchievedEvent(level); });
    _eventsListener->OnGeneratorUnlocked.Subscribe([this](int id) { LogUnlockedUnitEvent(id); });
    _eventsListener->OnVideoWatched.Subscribe([this] { LogRewardedShownEvent(); });
    if (_data->ConsentGiven) {
        InitializeSdk();
    }
}

bool AnalyticsManager::IsConsentGiven() const {
    return _data->ConsentGiven;
}

bool AnalyticsManager::IsNewGame() const {
    return _data->NewGame;
}

void AnalyticsManager::GiveConsent() {
    // Read before the flag is set; it is also true on a first acceptance, which _sdkStarted tells
    // apart below. If the SDK is still starting, InitializeSdk returns at once and the pending
    // callback applies the new consent.
    const bool withdrawn = !_data->ConsentGiven;
    _data->ConsentGiven = true;
    if (withdrawn && _sdkStarted && Services::Social().IsInitialized()) {
        // Accepted again after withdrawing: the running SDK is switched back on.
        SetUpSdk(true);
        return;
    }
    InitializeSdk();
}

// If the SDK is still starting, nothing is switched here; its callback reads the consent when it
// runs and finds it withdrawn.
void AnalyticsManager::WithdrawConsent() {
    _data->ConsentGiven = false;
    if (Services::Social().IsInitialized()) {
        SetUpSdk(false);
    }
}

bool AnalyticsManager::CanLogAppEvents() const {
    return _data->ConsentGiven && Services::Social().IsInitialized();
}

void AnalyticsManager::InitializeSdk() {
    // Once per start of the game, however often the player accepts.
    if (_sdkStarted) {
        return;
    }
    _sdkStarted = true;
    ISocialEvents& social = Services::Social();
    // The SDK starts once per process; a game started again in the same process only sets it up.
    if (social.IsInitialized()) {
        SetUpSdk(_data->ConsentGiven);
        return;
    }
    // The callback may come after this object is gone, so it checks the weak pointer before
    // touching any member.
    social.Initialize([this, alive = std::weak_ptr<bool>(_alive)] {
        if (!alive.expired()) {
            SetUpSdk(_data->ConsentGiven);
        }
    });
}

void AnalyticsManager::SetUpSdk(bool consentGiven) {
    ISocialEvents& social = Services::Social();
    social.SetAdvertiserIdCollectionEnabled(consentGiven);
    social.SetAdvertiserTrackingEnabled(consentGiven);
    social.ActivateApp();
}

void AnalyticsManager::OpenStorePage() {
    // Set whether or not the page opens, and it stops CheckRateUs from asking again.
    _data->RateMeVisited = true;
    Services::Platform().OpenUrl(Services::Settings().StoreListingAddress);
}

void AnalyticsManager::LogLevelAchievedEvent(int level) {
    if (!CanLogAppEvents()) {
        return;
    }
    Services::Social().LogAppEvent("level_achieved", {{"level", level}});
}

void AnalyticsManager::LogUnlockedUnitEvent(int buildingIndex) {
    if (!CanLogAppEvents()) {
        return;
    }
    Services::Social().LogAppEvent("unlocked_unit", {{"buildingIndex", buildingIndex}});
}

void AnalyticsManager::LogRewardedShownEvent() {
    if (!CanLogAppEvents()) {
        return;
    }
    Services::Social().LogAppEvent("rewarded_shown", {});
}

void AnalyticsManager::LogNewTownEvent(int townsFounded, double bonusAfter) {
    if (!CanLogAppEvents()) {
        return;
    }
    // App events carry whole numbers; a bonus beyond what they hold reads as the largest.
    const double percent =
        std::clamp(std::round(bonusAfter * 100.0), 0.0, static_cast<double>(std::numeric_limits<int>::max()));
    Services::Social().LogAppEvent("new_town",
                                   {{"town", townsFounded}, {"bonusPercent", static_cast<int>(percent)}});
}

void AnalyticsManager::CheckRateUs() {
    const int level = _playerManager->GetLevel();
    // Matches the two levels exactly, so a player already past one of them is not asked for it
    // later.
    if (!_data->RateMeVisited && (level == FirstRateUsLevel || level == SecondRateUsLevel)) {
        OnRateUsCalled.Raise();
    }
}
