/*
 * Connects the panels to the video manager, which it finds on waking and then asks directly for
 * availability, waiting times, rewards and the start of a video. It keeps no state of its own
 * about videos.
 */
#include "ui/framework/UIVideosController.h"

#include "engine/World.h"
#include "rewards/VideoManager.h"

UIVideosController* UIVideosController::Instance = nullptr;

void UIVideosController::Awake() {
    _manager = world().FindObjectOfType<VideoManager>();
    Instance = this;
}

void UIVideosController::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

// Does not ask CanWatchRewardedVideo first and gives no result back, so a caller that needs to
// know asks before starting.
void UIVideosController::WatchRewardedVideo(int index, VideoRewardType rewardType) {
    _manager->WatchRewardedVideo(index, rewardType);
}
bool UIVideosController::CanWatchRewardedVideo(VideoRewardType type) const {
    return _manager->CanWatchRewardedVideo(type);
}
float UIVideosController::TimeRequiredForRewardedVideo(VideoRewardType type) const {
    return _manager->TimeRequiredForRewardedVideo(type);
}
float UIVideosController::UpgradeTimeSpeedup(float timeLeft) const {
    return _manager->GetUpgradeTimeSpeedup(timeLeft);
}
int UIVideosController::GemsForAchivementVideo(int id) const {
    return _manager->GemsForAchivementVideo(id);
}
bool UIVideosController::AchivementVideoConsumed(int id) const {
    return _manager->AchivementVideoConsumed(id);
}
int UIVideosController::LevelUpVideoMultipler() const {
    return _manager->LevelUpVideoMultipler();
}
