/*
 * Acts as a store that answers from a script: each purchase takes the next outcome, and an empty
 * script or an empty outcome means success. Answers go through Services::Reports, so the listener
 * hears them at a later delivery. Initialize must come first, because it sets the listener that
 * the purchase reports use.
 */
#include "engine/platform/ScriptedPurchasing.h"

#include "engine/Services.h"

void ScriptedPurchasing::Initialize(IPurchaseListener& listener,
                                    const std::vector<std::string>& consumableIds) {
    _listener = &listener;
    _configured = consumableIds;
    _products.clear();
    for (const std::string& id : consumableIds) {
        _products.push_back(PurchaseProduct{id, id, true});
    }
    // _initFailure is read at delivery, so a value set after this call still counts.
    Services::Reports().Post([this] {
        if (_initFailure.has_value()) {
            _listener->OnInitializeFailed(*_initFailure);
        } else {
            _listener->OnInitialized(*this, *this);
        }
    });
}

const PurchaseProduct* ScriptedPurchasing::FindProduct(const std::string& id) const {
    for (const PurchaseProduct& product : _products) {
        if (product.Id == id) {
            return &product;
        }
    }
    return nullptr;
}

void ScriptedPurchasing::InitiatePurchase(const PurchaseProduct& product) {
    std::optional<PurchaseFailureReason> outcome;
    if (!_script.empty()) {
        // Taken when the purchase is requested, so several purchases before one delivery keep the
        // script's order.
        outcome = _script.front();
        _script.pop_front();
    }
    // The product is captured by value, since another Initialize would rebuild _products and leave
    // a reference into it dangling.
    Services::Reports().Post([this, product, outcome] {
        if (outcome.has_value()) {
            _listener->OnPurchaseFailed(product, *outcome);
        } else {
            _listener->ProcessPurchase(product);
        }
    });
}

void ScriptedPurchasing::Deliver(const PurchaseProduct& product) {
    Services::Reports().Post([this, product] { _listener->ProcessPurchase(product); });
}

void ScriptedPurchasing::RestoreTransactions(std::function<void(bool)> done) {
    Services::Reports().Post([done = std::move(done)] { done(true); });
}
