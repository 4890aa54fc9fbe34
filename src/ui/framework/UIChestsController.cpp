/*
 * Passes chest opening and card claiming to the chests manager found in Awake, and keeps no cards
 * of its own.
 */
#include "ui/framework/UIChestsController.h"

#include "engine/World.h"
#include "rewards/ChestsManager.h"

UIChestsController* UIChestsController::Instance = nullptr;

void UIChestsController::Awake() {
    _manager = world().FindObjectOfType<ChestsManager>();
    Instance = this;
}

void UIChestsController::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

// An empty optional is a different answer from an empty list of cards, so test the optional before
// reading it.
std::optional<std::vector<RewardCard>> UIChestsController::OpenChest(int chestLevel) {
    return _manager->OpenChest(chestLevel);
}
void UIChestsController::ClaimCard(int cardIndex) {
    _manager->ClaimCard(cardIndex);
}
const std::vector<std::optional<RewardCard>>& UIChestsController::CurrentRewardCards() const {
    return _manager->CurrentRewardCards();
}
