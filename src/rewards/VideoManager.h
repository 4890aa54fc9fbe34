#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "rewards/VideoData.h"
#include "rewards/VideoRewardType.h"

#include <memory>

class AdViewer;
class AdventuresManager;
class EconomyManager;
class GeneratorsManager;
class IAPStore;
class PlayerManager;

// Knows what each kind of rewarded video grants and, for gems, chests and extra time, how long
// the player waits between two of them on the wall clock. Videos are shown through its AdViewer;
// a video watched to the end raises OnVideoWatched and then grants its reward.
class VideoManager : public Component {
public:
    VideoManager();
    ~VideoManager() override;

    // The adventures manager may be absent; a hero speed-up then grants nothing beyond the event.
    void Init(VideoData& videoData, IAPStore& iapStore, GeneratorsManager& generatorsManager,
              EconomyManager& economyManager, PlayerManager& playerManager,
              AdventuresManager* adventuresManager);
    void OnDestroy() override;

    // Whether the wait of that kind has passed; false for the kinds without a wait.
    bool CanWatchRewardedVideo(VideoRewardType type) const;
    // Seconds still to wait (negative once available); 0 for the kinds without a wait.
    float TimeRequiredForRewardedVideo(VideoRewardType type) const;
    // Shows a video without asking for availability: the views ask before they offer it.
    void WatchRewardedVideo(int itemIndex, VideoRewardType type);
    // Grants the reward of a video watched to the end.
    void GiveRewardForVideo(int itemIndex, VideoRewardType type);
    // Upgrade seconds a generator speed-up video takes off with `timeLeft` seconds to go.
    float GetUpgradeTimeSpeedup(float timeLeft) const;
    int LevelUpVideoMultipler() const { return _videoData->LevelUpVideoMultipler; }
    bool AchivementVideoConsumed(int id) const;
    int GemsForAchivementVideo(int id) const;

    Event<> OnVideoWatched;

private:
    struct Wait {
        const JsonDateTime* Timestamp = nullptr;
        float Seconds = 0.0f;
    };
    // The timestamp and wait of a timed kind; no timestamp for the others.
    Wait WaitFor(VideoRewardType type) const;

    VideoData* _videoData = nullptr;
    IAPStore* _iapStore = nullptr;
    GeneratorsManager* _generatorsManager = nullptr;
    EconomyManager* _economyManager = nullptr;
    PlayerManager* _playerManager = nullptr;
    AdventuresManager* _adventuresManager = nullptr;
    std::unique_ptr<AdViewer> _adViewer;
};
