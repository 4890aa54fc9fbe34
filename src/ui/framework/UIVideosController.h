#pragma once

#include "engine/Component.h"
#include "rewards/VideoRewardType.h"

class VideoManager;

// The interface's way to the rewarded videos: forwards to the video manager unchanged. Every
// panel that offers a video asks it whether one is available and starts it through it.
class UIVideosController : public Component {
public:
    static UIVideosController* Instance;

    void Awake() override;
    void OnDestroy() override;

    void WatchRewardedVideo(int index, VideoRewardType rewardType);
    bool CanWatchRewardedVideo(VideoRewardType type) const;
    float TimeRequiredForRewardedVideo(VideoRewardType type) const;
    float UpgradeTimeSpeedup(float timeLeft) const;
    int GemsForAchivementVideo(int id) const;
    bool AchivementVideoConsumed(int id) const;
    int LevelUpVideoMultipler() const;

private:
    VideoManager* _manager = nullptr;
};
