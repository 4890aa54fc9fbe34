#pragma once

#include "engine/Component.h"
#include "rewards/RewardCard.h"

#include <optional>
#include <vector>

class ChestsManager;

// The interface's way to the chests: forwards to the chests manager unchanged.
class UIChestsController : public Component {
public:
    static UIChestsController* Instance;

    void Awake() override;
    void OnDestroy() override;

    std::optional<std::vector<RewardCard>> OpenChest(int chestLevel);
    void ClaimCard(int cardIndex);
    const std::vector<std::optional<RewardCard>>& CurrentRewardCards() const;

private:
    ChestsManager* _manager = nullptr;
};
