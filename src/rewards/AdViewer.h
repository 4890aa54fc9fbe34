#pragma once

#include "engine/platform/IRewardedVideo.h"
#include "rewards/VideoRewardType.h"

#include <string>

class VideoManager;

// The thin adapter between the video manager and the advertising service: remembers the latest
// request (a new one overwrites it), shows the one placement, and asks the manager to grant the
// remembered reward when the service reports a video watched to the end. Owned by its manager.
class AdViewer final : public IRewardedVideoListener {
public:
    explicit AdViewer(VideoManager& videoManager);

    // Remembers what the player asked for, then asks the service to show the placement.
    void ShowVideo(int itemIndex, VideoRewardType rewardType);

    void OnVideoFinished(const std::string& placementId, ShowResult result) override;

    const std::string& PlacementId() const { return _placementId; }

private:
    VideoManager& _videoManager;
    std::string _placementId;
    VideoRewardType _rewardType = VideoRewardType::GeneratorSpeedup;
    int _itemIndex = 0;
};
