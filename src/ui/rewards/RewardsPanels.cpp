/*
 * Builds the chest, shop and promo panels in turn from one shared build context.
 */
#include "ui/rewards/RewardsPanels.h"

#include "ui/rewards/UIChestPanel.h"
#include "ui/rewards/UIPromoPanel.h"
#include "ui/rewards/UIShopPanel.h"

void BuildRewardsPanels(InterfaceBuild& build) {
    UIChestPanel::CreatePrefab(build);
    UIShopPanel::CreatePrefab(build);
    UIPromoPanel::CreatePrefab(build);
}
