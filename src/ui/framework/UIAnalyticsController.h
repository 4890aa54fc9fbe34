#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

class AnalyticsManager;

// The interface's way to analytics: consent, the store page and the rate-us prompt, which the
// manager's OnRateUsCalled turns into RateUsCalled. The rest is forwarded unchanged.
class UIAnalyticsController : public Component {
public:
    static UIAnalyticsController* Instance;

    void Awake() override;
    void OnDestroy() override;

    void GiveConsent();
    void WithdrawConsent();
    bool IsConsentGiven() const;
    bool IsNewGame() const;
    void OpenStorePage();
    void CallRateUs();

    // The rate-us panel is due.
    Event<> RateUsCalled;

private:
    AnalyticsManager* _manager = nullptr;
    Event<>::Token _rateUsToken = 0;
};
