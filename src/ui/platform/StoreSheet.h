#pragma once

#include "engine/platform/IPurchasing.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class GameObject;
class Label;
class World;

// The purchase service of the window: every purchase shows a sheet over the whole interface
// ("Confirm purchase", the product and its price) that takes every tap until the player answers.
// Buy grants the product, Cancel fails it as cancelled by the player; both answers, like the
// start of the service, reach the game between frames. Nothing is charged.
class StoreSheet final : public IPurchasing, private IStoreController, private IExtensionProvider {
public:
    static constexpr const char* ObjectName = "StoreSheet";

    // What the sheet shows for a product identifier: a short description and its price.
    struct Offer {
        std::string Title;
        std::string Price;
    };
    using OfferLookup = std::function<std::optional<Offer>(const std::string& productId)>;

    // Builds its sheet on the world's "Canvas" the first time one is needed. Without a lookup,
    // or for a product it does not know, the sheet shows the identifier alone.
    explicit StoreSheet(World& world, OfferLookup lookup = {});

    void Initialize(IPurchaseListener& listener, const std::vector<std::string>& consumableIds) override;
    std::string PlatformName() const override;

    bool Showing() const;

private:
    const PurchaseProduct* FindProduct(const std::string& id) const override;
    void InitiatePurchase(const PurchaseProduct& product) override;
    void ConfirmPendingPurchase(const PurchaseProduct&) override {}
    void RestoreTransactions(std::function<void(bool)> done) override;

    GameObject* Sheet();
    void Answer(bool bought);

    World& _world;
    OfferLookup _lookup;
    IPurchaseListener* _listener = nullptr;
    std::vector<PurchaseProduct> _products;
    std::optional<PurchaseProduct> _pending;
    GameObject* _sheet = nullptr;
    Label* _productText = nullptr;
    Label* _priceText = nullptr;
};
