/*
 * Stands in for a store by asking the player on a modal sheet and reporting the answer to the
 * purchase listener. Initialize comes first: it records the listener and products and hands this
 * object over as the store controller. InitiatePurchase then fills and shows the sheet, and Answer
 * closes it and queues the outcome. _pending links the two steps and also limits the service to
 * one purchase at a time.
 */
#include "ui/platform/StoreSheet.h"

#include "engine/GameObject.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"

StoreSheet::StoreSheet(World& world, OfferLookup lookup) : _world(world), _lookup(std::move(lookup)) {}

void StoreSheet::Initialize(IPurchaseListener& listener, const std::vector<std::string>& consumableIds) {
    _listener = &listener;
    // Emptied first, so initialising again replaces the product list instead of adding duplicates.
    _products.clear();
    for (const std::string& id : consumableIds) {
        _products.push_back(PurchaseProduct{id, id, true});
    }
    // The listener is read when the report arrives: a game started again meanwhile hears it.
    Services::Reports().Post([this] { _listener->OnInitialized(*this, *this); });
}

// Chosen at compile time; a build for neither Apple nor Windows reports the Linux name.
std::string StoreSheet::PlatformName() const {
#if defined(__APPLE__)
    return "OSXPlayer";
#elif defined(_WIN32)
    return "WindowsPlayer";
#else
    return "LinuxPlayer";
#endif
}

// False as well before the first purchase, when no sheet has been built.
bool StoreSheet::Showing() const {
    return _sheet != nullptr && _sheet->ActiveSelf();
}

// The pointer leads into _products, so it is valid only until the next Initialize clears the list.
// An unknown identifier gives nullptr.
const PurchaseProduct* StoreSheet::FindProduct(const std::string& id) const {
    for (const PurchaseProduct& product : _products) {
        if (product.Id == id) {
            return &product;
        }
    }
    return nullptr;
}

void StoreSheet::InitiatePurchase(const PurchaseProduct& product) {
    // Copies the product, because the report runs after this call has returned and the caller's
    // reference may be gone.
    const auto fail = [this, product](PurchaseFailureReason reason) {
        Services::Reports().Post([this, product, reason] { _listener->OnPurchaseFailed(product, reason); });
    };
    // A second request is refused without touching the sheet, which goes on asking about the first
    // product.
    if (_pending.has_value()) {
        fail(PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    GameObject* sheet = Sheet();
    if (sheet == nullptr) {
        // No interface to ask the player on.
        fail(PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    // Both a missing lookup and an unknown product end as nullopt, which shows the identifier with
    // an empty price.
    const std::optional<Offer> offer = _lookup ? _lookup(product.Id) : std::nullopt;
    _productText->Text = offer.has_value() ? offer->Title : product.Id;
    _priceText->Text = offer.has_value() ? offer->Price : "";
    // From here until Answer runs, further requests fail as already pending.
    _pending = product;
    // Last under the canvas, so it covers every panel opened since it was built.
    sheet->SetParent(nullptr);
    sheet->SetParent(_world.Find(Canvas::ObjectName));
    sheet->SetActive(true);
}

void StoreSheet::Answer(bool bought) {
    // Without an open question there is nothing to answer, so a repeated tap cannot report the
    // same purchase twice.
    if (!_pending.has_value()) {
        return;
    }
    // Copied out before the reset below destroys the stored value; the queued report still needs
    // it.
    const PurchaseProduct product = *_pending;
    // Cleared before the report is delivered, so the listener can start another purchase from
    // inside its handler.
    _pending.reset();
    _sheet->SetActive(false);
    if (bought) {
        Services::Reports().Post([this, product] { _listener->ProcessPurchase(product); });
    } else {
        Services::Reports().Post(
            [this, product] { _listener->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled); });
    }
}

void StoreSheet::RestoreTransactions(std::function<void(bool)> done) {
    // Consumables leave nothing to restore.
    Services::Reports().Post([done = std::move(done)] { done(true); });
}

// Builds the sheet on first use and returns the same one afterwards. A missing canvas is not
// remembered, so a later call tries again.
GameObject* StoreSheet::Sheet() {
    if (_sheet != nullptr) {
        return _sheet;
    }
    GameObject* canvas = _world.Find(Canvas::ObjectName);
    if (canvas == nullptr) {
        return nullptr;
    }
    // The dimming takes every tap that misses the sheet's buttons.
    const UIPrefabs::Modal modal =
        UIPrefabs::ModalPanel(*canvas, ObjectName, Rect{0, 0, UIStyle::PanelWidth, 700}, "Confirm purchase");
    GameObject& root = modal.Root;
    GameObject& card = modal.Card;
    _productText = &UIPrefabs::Text(card, "StoreSheetProduct", Rect{48, 200, 864, 120}, "",
                                    UIStyle::TitleSize, UIStyle::Text);
    _productText->Bold = true;
    _productText->ShrinkToFit = true;
    _priceText = &UIPrefabs::Text(card, "StoreSheetPrice", Rect{48, 320, 864, 96}, "", UIStyle::NumberSize,
                                  UIStyle::GemsDark);
    const UIPrefabs::Answers answers =
        UIPrefabs::AnswerButtons(card, 484, "StoreSheetCancel", "Cancel", "StoreSheetBuy", "Buy");
    answers.No.OnClick.Subscribe([this] { Answer(false); });
    answers.Yes.OnClick.Subscribe([this] { Answer(true); });
    _sheet = &root;
    return _sheet;
}
