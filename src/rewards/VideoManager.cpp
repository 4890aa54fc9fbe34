/*
 * Decides when timed rewarded videos are available and pays out what a watched video grants. A
 * view asks for availability, WatchRewardedVideo passes the request to the AdViewer, and
 * GiveRewardForVideo raises the event and applies the reward. The three timed kinds share one
 * rule: WaitFor pairs a stored timestamp with its wait, the queries compare the two with the
 * clock, and the grant writes a new timestamp. Init must come first, because it stores the
 * managers, creates the viewer and registers it with the video service.
 */
#include "rewards/VideoManager.h"

#include "core/EconomyManager.h"
#include "core/Resources.h"
#include "core/TickManager.h"
#include "engine/Services.h"
#include "generators/GeneratorsManager.h"
#include "generators/PlayerManager.h"
#include "heroes/AdventuresManager.h"
#include "persistence/TimeAwayCalcualtor.h"
#include "rewards/AdViewer.h"
#include "rewards/DateCalculator.h"
#include "rewards/IAPStore.h"

#include <algorithm>
#include <utility>

// The constructor and destructor are defined here because the header only declares AdViewer, and a
// unique_ptr needs the complete type to delete it.
VideoManager::VideoManager() = default;
VideoManager::~VideoManager() = default;

void VideoManager::Init(VideoData& videoData, IAPStore& iapStore, GeneratorsManager& generatorsManager,
                        EconomyManager& economyManager, PlayerManager& playerManager,
                        AdventuresManager* adventuresManager) {
    _videoData = &videoData;
    _iapStore = &iapStore;
    _generatorsManager = &generatorsManager;
    _economyManager = &economyManager;
    _playerManager = &playerManager;
    _adventuresManager = adventuresManager;
    _adViewer = std::make_unique<AdViewer>(*this);
    // A wait stamped in the future would block its video for as long as the clock was ahead.
    const std::pair<JsonDateTime*, const char*> stamps[] = {
        {&videoData.LastVideoRevardTimestamp, "The gems video's last reward"},
        {&videoData.LastVideoRevardTimestampChest, "The chest video's last reward"},
        {&videoData.LastVideoRevardTimestampSkipTime, "The time-skip video's last reward"},
    };
    // Each moment is checked in a local DateTime copy and written back to the saved data only when
    // the check returns true.
    for (const auto& [stamp, what] : stamps) {
        DateTime moment = *stamp;
        if (DateCalculator::NotLaterThanNow(moment, what)) {
            *stamp = moment;
        }
    }
    // The service gets a bare pointer while this class keeps ownership, which is why OnDestroy has
    // to take the listener back.
    Services::Video().SetListener(_adViewer.get());
}

void VideoManager::OnDestroy() {
    // A report still on its way must not reach a viewer that is gone.
    if (_adViewer) {
        Services::Video().SetListener(nullptr);
    }
}

// Returns a pointer to the stored timestamp, so a reward granted a moment ago counts at once. An
// empty Wait, with its null timestamp, is how callers recognise a kind that has no wait.
VideoManager::Wait VideoManager::WaitFor(VideoRewardType type) const {
    switch (type) {
    case VideoRewardType::ExtraGems:
        return {&_videoData->LastVideoRevardTimestamp, _videoData->TimeToGetRewardVideo};
    case VideoRewardType::ExtraChest:
        return {&_videoData->LastVideoRevardTimestampChest, _videoData->TimeToGetChestRewardVideo};
    case VideoRewardType::ExtraTime:
        return {&_videoData->LastVideoRevardTimestampSkipTime, _videoData->TimeToGetSkipTimeRewardVideo};
    default:
        return {};
    }
}

bool VideoManager::CanWatchRewardedVideo(VideoRewardType type) const {
    const Wait wait = WaitFor(type);
    if (wait.Timestamp == nullptr) {
        return false;
    }
    // With a wait of 300 seconds, a reward 200 seconds ago answers false and one exactly 300
    // seconds ago answers true.
    return wait.Seconds <=
           TimeAwayCalcualtor::CalculateTimeFromDates(*wait.Timestamp, Services::Clock().Now());
}

float VideoManager::TimeRequiredForRewardedVideo(VideoRewardType type) const {
    const Wait wait = WaitFor(type);
    if (wait.Timestamp == nullptr) {
        return 0.0f;
    }
    // A wait of 300 seconds gives 100 after 200 seconds and -150 after 450.
    return wait.Seconds -
           TimeAwayCalcualtor::CalculateTimeFromDates(*wait.Timestamp, Services::Clock().Now());
}

void VideoManager::WatchRewardedVideo(int itemIndex, VideoRewardType type) {
    _adViewer->ShowVideo(itemIndex, type);
}

// The meaning of itemIndex depends on the type: a generator for a speed-up, a slot for an
// achievement video, a grant for extra cash, and the value handed to AddChests for a chest. The
// other kinds ignore it.
void VideoManager::GiveRewardForVideo(int itemIndex, VideoRewardType type) {
    // The event comes before the switch, so its listeners still find the old timestamps and an
    // achievement video not yet marked as used.
    OnVideoWatched.Raise();
    VideoData& data = *_videoData;
    switch (type) {
    case VideoRewardType::GeneratorSpeedup: {
        const float timeLeft = _generatorsManager->GetUpgradeTimeLeft(itemIndex);
        // The cast drops a partial tick: 30.1 seconds at 0.25 seconds a tick would be 120.4,
        // giving 120 ticks.
        const int ticks = static_cast<int>(GetUpgradeTimeSpeedup(timeLeft) / TickManager::TickTime);
        _generatorsManager->AddTicks(itemIndex, ticks);
        break;
    }
    case VideoRewardType::ExtraGems:
        // The wait restarts at the moment of the grant, not when the video was started.
        data.LastVideoRevardTimestamp = Services::Clock().Now();
        _economyManager->AddResource(Gems, data.GemsForVideo);
        break;
    case VideoRewardType::ExtraChest:
        data.LastVideoRevardTimestampChest = Services::Clock().Now();
        _iapStore->AddChests(itemIndex);
        break;
    case VideoRewardType::LevelUpReward:
        _playerManager->GiveExtraLevelUpReward(data.LevelUpVideoMultipler);
        break;
    case VideoRewardType::AchivementVideo: {
        // The used flag makes a repeated report for the same slot pay nothing.
        if (!AchivementVideoConsumed(itemIndex)) {
            const auto slot = static_cast<std::size_t>(itemIndex);
            // The slot must lie within the gem list, which is indexed without a check.
            _economyManager->AddResource(Gems, data.GemsForAchivementVideo[slot]);
            // A save file keeps the list at whatever length it was written with.
            if (data.AchivementVideoConsumed.size() <= slot) {
                // A list of 10 asked for slot 12 grows to the usual 20, and slot 25 would make it
                // 26. The new entries are false, so the other added slots stay available.
                data.AchivementVideoConsumed.resize(std::max(slot + 1, std::size_t{AchivementVideoSlotCount}),
                                                    false);
            }
            data.AchivementVideoConsumed[slot] = true;
        }
        break;
    }
    case VideoRewardType::ExtraTime:
        data.LastVideoRevardTimestampSkipTime = Services::Clock().Now();
        _generatorsManager->AddTicksToAllGenerators(data.TimeSkipTicksForVideo, false);
        break;
    case VideoRewardType::HeroSpeedup:
        // The adventure decides how much time it gains and marks its video as used.
        if (_adventuresManager != nullptr) {
            _adventuresManager->AddTimeToCurrentAdventure(_videoData->TimeSkipForAdventureVideo, true);
        }
        break;
    case VideoRewardType::ExtraHeroRewards:
        // The adventure rewards view deals its extra cards itself.
        break;
    case VideoRewardType::ExtraCash:
        _generatorsManager->GiveTimeAwayBonus(itemIndex);
        break;
    }
}

// The first threshold above the time left sets the result, and its index multiplies the reduction.
// With thresholds 60 and 300 and a reduction of 30, 100 seconds left gives 30 * 1 = 30, while 40
// seconds left matches index 0 and gives 0. The thresholds must ascend for the index to count the
// ones already reached.
float VideoManager::GetUpgradeTimeSpeedup(float timeLeft) const {
    const std::vector<float>& tresholds = _videoData->UpgradeTimerReductionTresholds;
    for (std::size_t i = 0; i < tresholds.size(); ++i) {
        if (tresholds[i] > timeLeft) {
            return _videoData->UpgradeTimeReduction * static_cast<float>(i);
        }
    }
    return 0.0f;
}

bool VideoManager::AchivementVideoConsumed(int id) const {
    // Slots beyond a shorter list loaded from an older save have not been used.
    const auto slot = static_cast<std::size_t>(id);
    const std::vector<bool>& consumed = _videoData->AchivementVideoConsumed;
    // The size test has to come first, as it keeps the lookup inside the list.
    return slot < consumed.size() && consumed[slot];
}

// The id must be a valid index into the gem list; there is no fallback here, unlike in
// AchivementVideoConsumed.
int VideoManager::GemsForAchivementVideo(int id) const {
    return _videoData->GemsForAchivementVideo[static_cast<std::size_t>(id)];
}
