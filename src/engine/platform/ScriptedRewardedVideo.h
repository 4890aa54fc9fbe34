#pragma once

#include "engine/platform/IRewardedVideo.h"

#include <deque>
#include <string>
#include <vector>

// The rewarded-video service of tests and headless runs: every Show reports, before the next
// frame, the next scripted result (Finished once the script is used up).
class ScriptedRewardedVideo final : public IRewardedVideo {
public:
    void Initialize(const std::string& gameId) override;
    bool IsInitialized() const override { return _initialized; }
    void SetListener(IRewardedVideoListener* listener) override { _listener = listener; }
    void Show(const std::string& placementId) override;

    // The results of the next videos, in order.
    void Script(std::vector<ShowResult> results) { _script.assign(results.begin(), results.end()); }
    const std::string& GameId() const { return _gameId; }
    const std::vector<std::string>& Shown() const { return _shown; }

private:
    bool _initialized = false;
    std::string _gameId;
    IRewardedVideoListener* _listener = nullptr;
    std::deque<ShowResult> _script;
    std::vector<std::string> _shown;
};
