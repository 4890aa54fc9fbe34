#pragma once

#include "engine/Picture.h"
#include "rewards/RewardCard.h"
#include "ui/framework/UIObject.h"

#include <optional>
#include <vector>

class Animator;
class GameObject;
class Label;
class ParticleEffect;
class UICard;
struct InterfaceBuild;

// The view of an opened chest over the whole screen: the chest, which the player taps open,
// then its three cards face down, each granted as it is turned; the way out appears 2.5 seconds
// after the last card. Cards dealt before a quit are shown again at the next start (without
// their chest, which is open already) so that none is lost.
class UICardsPanel : public UIObject {
public:
    static constexpr float CloseButtonDelay = 2.5f;

    std::vector<UICard*> UICards;
    std::vector<Animator*> ChestAnimators;
    Animator* CardsAnimator = nullptr;
    ParticleEffect* OpenChestParticles = nullptr;
    GameObject* CloseButton = nullptr;
    Label* HintText = nullptr;
    Picture GemRewardImage{"art/icons/gems"};
    Picture MoneyRewardImage{"art/icons/gold"};
    Picture BoltRewardImage{"art/icons/bolts"};
    int chestIndex = 0;
    int claimedCards = 0;
    std::vector<RewardCard> rewardCards;

    void OpenPanel(const std::vector<RewardCard>& cards, int chestIndex);
    // The player tapped the chest.
    void OpenChest();
    void ClaimCardReward(int index);
    void ClosePanel();
    // Shows cards still to be turned from a chest opened before (empty slots were turned) and,
    // when no other panel is open, holds the open-panel register until it closes. False when
    // there is nothing to turn.
    bool ResumeCards(const std::vector<std::optional<RewardCard>>& slots);
    bool IsShown() const;
    void RefreshObject() override {}

    // The view in the pop-up layer, hidden.
    static UICardsPanel& CreatePrefab(InterfaceBuild& build);

private:
    void ShowCards(const std::vector<std::optional<RewardCard>>& slots);
    void SetCardView(UICard& view, const RewardCard& card, int index);
    Animator* ShownChest() const;
    bool _holdsRegister = false;
};
