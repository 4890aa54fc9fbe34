#pragma once

#include <string>

// How a shown rewarded video ended.
enum class ShowResult { Failed, Skipped, Finished };

// Receives the reports of the rewarded-video service, always between frames.
class IRewardedVideoListener {
public:
    virtual ~IRewardedVideoListener() = default;
    virtual void OnVideoReady(const std::string& placementId) { (void)placementId; }
    virtual void OnVideoStarted(const std::string& placementId) { (void)placementId; }
    virtual void OnVideoError(const std::string& message) { (void)message; }
    virtual void OnVideoFinished(const std::string& placementId, ShowResult result) = 0;
};

// The platform's rewarded-video advertising service.
class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;
    // Called once, first thing at start-up, with the game's identifier from the settings.
    virtual void Initialize(const std::string& gameId) = 0;
    virtual bool IsInitialized() const = 0;
    // The one receiver of reports; nullptr stops them.
    virtual void SetListener(IRewardedVideoListener* listener) = 0;
    // Shows the placement; how it ended arrives later through the listener.
    virtual void Show(const std::string& placementId) = 0;
};
