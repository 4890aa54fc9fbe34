#pragma once

#include "engine/platform/IRewardedVideo.h"

#include <functional>
#include <memory>
#include <string>

class UIAdvertPanel;
class World;

// The rewarded-video service of the window: every video is a full-screen advert drawn over the
// whole interface of `world` (see UIAdvertPanel), counting down on the frame clock. How it ended
// reaches the listener through the platform report queue, so never inside the call that asked.
class AdvertOverlay final : public IRewardedVideo {
public:
    static constexpr float DefaultSeconds = 5.0f;

    explicit AdvertOverlay(World& world, float seconds = DefaultSeconds);

    void Initialize(const std::string& gameId) override;
    bool IsInitialized() const override { return _initialized; }
    void SetListener(IRewardedVideoListener* listener) override { _listener = listener; }
    void Show(const std::string& placementId) override;

    // The next video fails to load instead of showing, as a real service does without a network.
    void FailNextVideo() { _failNext = true; }
    const std::string& GameId() const { return _gameId; }

private:
    // The advert under the current canvas, built the first time; nullptr without an interface.
    UIAdvertPanel* Panel();
    void Report(const std::string& placementId, ShowResult result);
    void ReportError(const std::string& placementId, const std::string& message);
    // Queued for the next delivery, to the listener of that moment.
    void Post(std::function<void(IRewardedVideoListener&)> report);

    World& _world;
    float _seconds;
    bool _initialized = false;
    bool _failNext = false;
    std::string _gameId;
    IRewardedVideoListener* _listener = nullptr;
    // The advert's close handler and the queued reports hold weak copies: once this service is
    // replaced they report to nobody.
    std::shared_ptr<AdvertOverlay*> _self;
};
