/*
 * Plays rewarded videos as an advert panel on the canvas and tells the listener how each one went.
 * Show either refuses with an error or starts the panel, whose close handler comes back through
 * Report. Started, finished and error reports alike go through Post, which queues them and picks
 * the listener at delivery.
 */
#include "ui/platform/AdvertOverlay.h"

#include "engine/GameObject.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/widgets/Canvas.h"
#include "ui/platform/UIAdvertPanel.h"

// _self owns a small cell holding this pointer, not the service itself. The cell goes when the
// service is destroyed, and from then on locking a weak copy yields null.
AdvertOverlay::AdvertOverlay(World& world, float seconds)
    : _world(world), _seconds(seconds), _self(std::make_shared<AdvertOverlay*>(this)) {}

void AdvertOverlay::Initialize(const std::string& gameId) {
    _gameId = gameId;
    _initialized = true;
}

void AdvertOverlay::Show(const std::string& placementId) {
    if (!_initialized) {
        ReportError(placementId, "the advertising service was not initialised");
        return;
    }
    if (_failNext) {
        // Cleared at once, so one FailNextVideo spoils exactly one request.
        _failNext = false;
        ReportError(placementId, "no advert could be loaded");
        return;
    }
    UIAdvertPanel* panel = Panel();
    if (panel == nullptr) {
        ReportError(placementId, "there is no screen to show the advert on");
        return;
    }
    // One advert at a time: a new request ends the one on screen as skipped.
    panel->Close();
    // Last under the canvas, so it is drawn over every panel and is the first to take a tap.
    GameObject& root = panel->gameObject();
    // Read before the detach, which drops the link to the canvas.
    GameObject* canvas = root.Parent();
    root.SetParent(nullptr);
    root.SetParent(canvas);
    std::weak_ptr<AdvertOverlay*> self = _self;
    panel->Begin(_seconds, [self, placementId](ShowResult result) {
        if (auto alive = self.lock()) {
            (*alive)->Report(placementId, result);
        }
    });
    // If an advert was replaced, its skipped result was posted by Close above, so it is queued
    // ahead of this start.
    Post([placementId](IRewardedVideoListener& listener) { listener.OnVideoStarted(placementId); });
}

UIAdvertPanel* AdvertOverlay::Panel() {
    GameObject* canvas = _world.Find(Canvas::ObjectName);
    if (canvas == nullptr) {
        return nullptr;
    }
    // Searched on each request instead of cached, so a rebuilt canvas simply gets a new panel.
    for (GameObject* child : canvas->Children()) {
        if (auto* panel = child->GetComponent<UIAdvertPanel>()) {
            return panel;
        }
    }
    return &UIAdvertPanel::CreatePrefab(*canvas);
}

void AdvertOverlay::Report(const std::string& placementId, ShowResult result) {
    Post([placementId, result](IRewardedVideoListener& listener) {
        listener.OnVideoFinished(placementId, result);
    });
}

void AdvertOverlay::ReportError(const std::string& placementId, const std::string& message) {
    // One queued report makes both calls in this order, so a listener that waits for
    // OnVideoFinished also gets its end after an error.
    Post([placementId, message](IRewardedVideoListener& listener) {
        listener.OnVideoError(message);
        listener.OnVideoFinished(placementId, ShowResult::Failed);
    });
}

void AdvertOverlay::Post(std::function<void(IRewardedVideoListener&)> report) {
    std::weak_ptr<AdvertOverlay*> self = _self;
    Services::Reports().Post([self, report = std::move(report)] {
        auto alive = self.lock();
        // The listener is read at delivery: one that left meanwhile hears nothing.
        if (alive && (*alive)->_listener != nullptr) {
            report(*(*alive)->_listener);
        }
    });
}
