#pragma once

#include "engine/platform/IPurchasing.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

// The purchase service of tests and headless runs: it initialises before the next frame (or
// fails, when told to) and answers every purchase before the next frame with the next scripted
// outcome: granted (none scripted) or a failure reason. Nothing is charged.
class ScriptedPurchasing final : public IPurchasing, private IStoreController, private IExtensionProvider {
public:
    void Initialize(IPurchaseListener& listener, const std::vector<std::string>& consumableIds) override;
    std::string PlatformName() const override { return _platformName; }

    void FailInitialization(InitializationFailureReason reason) { _initFailure = reason; }
    void SetPlatformName(std::string name) { _platformName = std::move(name); }
    // Outcomes of the next purchases: nothing for granted, a reason for a failure.
    void Script(std::vector<std::optional<PurchaseFailureReason>> outcomes) {
        _script.assign(outcomes.begin(), outcomes.end());
    }
    // Delivers a purchase the game did not ask for (a restored or unknown product).
    void Deliver(const PurchaseProduct& product);
    const std::vector<std::string>& Confirmed() const { return _confirmed; }
    const std::vector<std::string>& Configured() const { return _configured; }

private:
    const PurchaseProduct* FindProduct(const std::string& id) const override;
    void InitiatePurchase(const PurchaseProduct& product) override;
    void ConfirmPendingPurchase(const PurchaseProduct& product) override { _confirmed.push_back(product.Id); }
    void RestoreTransactions(std::function<void(bool)> done) override;

    IPurchaseListener* _listener = nullptr;
    std::vector<PurchaseProduct> _products;
    std::vector<std::string> _configured;
    std::vector<std::string> _confirmed;
    std::deque<std::optional<PurchaseFailureReason>> _script;
    std::optional<InitializationFailureReason> _initFailure;
    std::string _platformName = "LinuxPlayer";
};
