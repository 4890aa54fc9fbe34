/*
 * Passes a video request to the advertising service and, when the service reports back, grants the
 * remembered reward for a finished video only.
 */
#include "rewards/AdViewer.h"

#include "engine/Services.h"
#include "rewards/VideoManager.h"

AdViewer::AdViewer(VideoManager& videoManager) : _videoManager(videoManager), _placementId("rewardedVideo") {}

void AdViewer::ShowVideo(int itemIndex, VideoRewardType rewardType) {
    // Stored before Show, so a report that arrives during that call already finds this request and
    // not the previous one.
    _itemIndex = itemIndex;
    _rewardType = rewardType;
    Services::Video().Show(_placementId);
}

void AdViewer::OnVideoFinished(const std::string& placementId, ShowResult result) {
    // There is one placement, so whatever it reports answers the latest request.
    (void)placementId;
    switch (result) {
    case ShowResult::Failed:
        Services::Logger().Warning("The ad did not finish due to an error.");
        break;
    case ShowResult::Finished:
        _videoManager.GiveRewardForVideo(_itemIndex, _rewardType);
        break;
    case ShowResult::Skipped:
        break;
    }
}
