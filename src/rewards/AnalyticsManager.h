#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

#include <memory>

class EventsListener;
class PlayerManager;
struct GameData;

// Consent, the social SDK's app events and the rate-us prompt. The SDK only starts once the
// player has accepted, so without consent every app event is skipped; the standard analytics
// events go out through AnalyticsWrapper whatever the player said.
class AnalyticsManager : public Component {
public:
    static constexpr int FirstRateUsLevel = 10;
    static constexpr int SecondRateUsLevel = 16;

    // Subscribes the rate-us check to the player's level-ups and the app events to the hub
    // (before the hub hands its lists over), and starts the SDK when consent was given before.
    void Init(GameData& data, PlayerManager& playerManager, EventsListener& eventsListener);

    bool IsConsentGiven() const;
    bool IsNewGame() const;
    // Records consent (saved with the next save) and starts the SDK.
    void GiveConsent();
    // Takes consent back (saved with the next save): the SDK's switches go off and no app event
    // is sent until the player accepts again.
    void WithdrawConsent();
    // Records the visit, so the prompt never comes back, and opens the store listing.
    void OpenStorePage();

    void LogLevelAchievedEvent(int level);
    void LogUnlockedUnitEvent(int buildingIndex);
    void LogRewardedShownEvent();
    // The player founded a new town: its number (1 for the first new town) and the bonus after
    // it, in whole percent.
    void LogNewTownEvent(int townsFounded, double bonusAfter);

    // The rate-us panel is due.
    Event<> OnRateUsCalled;

private:
    void InitializeSdk();
    void SetUpSdk(bool consentGiven);
    // Consent stands and the SDK is running.
    bool CanLogAppEvents() const;
    void CheckRateUs();

    GameData* _data = nullptr;
    PlayerManager* _playerManager = nullptr;
    EventsListener* _eventsListener = nullptr;
    bool _sdkStarted = false;
    // The SDK answers between frames; a game ended meanwhile must not be reached.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
