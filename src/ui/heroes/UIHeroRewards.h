#pragma once

#include "engine/Picture.h"
#include "rewards/RewardCard.h"
#include "ui/framework/UIObject.h"

#include <optional>
#include <vector>

class Button;
class GameObject;
class Label;
class UIHeroesPanel;
class UIRewardCard;

// The reward view of a finished adventure: deals the adventure's reward cards (the rewards
// manager's pairs, granted at once) and turns them face up; four after a win, two after a loss with two more
// offered for a rewarded video.
class UIHeroRewards : public UIObject {
public:
    UIHeroesPanel* HeroesPanel = nullptr;
    std::vector<UIRewardCard*> RewardCards;
    Button* VideoButton = nullptr;
    Label* RewardText = nullptr;
    std::vector<Picture> ResourceRewardImage;
    std::vector<Picture> HeroRewardImage;

    void ShowRewards(bool all);
    void WatchRewardsVideo();
    // Back to team setup.
    void ClaimReward();
    void RefreshObject() override {}

    // The view, hidden, under the adventure sub-panel.
    static UIHeroRewards& CreatePrefab(GameObject& adventureRoot, UIHeroesPanel& heroesPanel, float top);

private:
    void RollPair(std::size_t first);
    void SetCard(UIRewardCard& view, const std::optional<RewardCard>& card);
};
