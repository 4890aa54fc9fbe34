#pragma once

#include <functional>
#include <string>
#include <vector>

// Why the purchase service could not start.
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
// Why one purchase did not go through.
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

const char* ToString(InitializationFailureReason reason);
const char* ToString(PurchaseFailureReason reason);

// A product as the store knows it.
struct PurchaseProduct {
    std::string Id;              // the identifier the game configured
    std::string StoreSpecificId; // the store's own identifier (the same on the desktop)
    bool AvailableToPurchase = true;
};

// Handed to the listener once the service is ready: the products and the purchase calls.
class IStoreController {
public:
    virtual ~IStoreController() = default;
    // The product with that identifier, or nullptr.
    virtual const PurchaseProduct* FindProduct(const std::string& id) const = 0;
    // Starts a purchase; the outcome arrives later through the listener.
    virtual void InitiatePurchase(const PurchaseProduct& product) = 0;
    // Tells the store a delivered purchase was granted, so it is not delivered again.
    virtual void ConfirmPendingPurchase(const PurchaseProduct& product) = 0;
};

// Platform extensions; only Apple's stores restore earlier purchases.
class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
    // Asks an Apple store to restore; `done` receives whether it worked.
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

// Receives the reports of the purchase service, always between frames.
class IPurchaseListener {
public:
    virtual ~IPurchaseListener() = default;
    virtual void OnInitialized(IStoreController& controller, IExtensionProvider& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // A purchase to grant. The listener confirms it (ConfirmPendingPurchase) once granted.
    virtual void ProcessPurchase(const PurchaseProduct& product) = 0;
    virtual void OnPurchaseFailed(const PurchaseProduct& product, PurchaseFailureReason reason) = 0;
};

// The platform's in-app purchase service for consumable products.
class IPurchasing {
public:
    virtual ~IPurchasing() = default;
    // Configures the consumable products and starts initialising; the listener hears back later.
    virtual void Initialize(IPurchaseListener& listener, const std::vector<std::string>& consumableIds) = 0;
    // "IPhonePlayer", "OSXPlayer", "Android", "LinuxPlayer"...
    virtual std::string PlatformName() const = 0;
};
