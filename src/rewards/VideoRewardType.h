#pragma once

// What a rewarded video grants.
enum class VideoRewardType : int {
    GeneratorSpeedup = 0,
    ExtraGems = 1,
    ExtraChest = 2,
    LevelUpReward = 3,
    AchivementVideo = 4,
    ExtraTime = 5,
    HeroSpeedup = 6,
    ExtraHeroRewards = 7,
    // The welcome-back screen's video: the gold of the time away once more. The item index is
    // the grant it belongs to.
    ExtraCash = 8,
};
