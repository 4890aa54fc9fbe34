/*
 * Plays a short burst with the icon and amount of what was collected, gold or gems. ShowReward
 * switches on the group of that kind, writes its amount and fires the matching animator trigger.
 * The trigger names fired there have to match the states added in CreatePrefab, which also builds
 * both groups and stores their labels.
 */
#include "ui/main/UIRewardCollectionAnimator.h"

#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Label.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/main/UIPlainNumber.h"

void UIRewardCollectionAnimator::ShowReward(bool gems, double amount) {
    // Only the collected kind shows in the burst.
    CoinsAmount->gameObject().Parent()->SetActive(!gems);
    // Each label is a direct child of its group, so switching the parent hides the icon together
    // with the amount.
    GemsAmount->gameObject().Parent()->SetActive(gems);
    if (gems) {
        GemsAmount->Text = UIPlainNumber::Format(amount);
        CollectAnimator->SetTrigger("ShowGem");
    } else {
        CoinsAmount->Text = TextFormatter::ToCurrency(amount);
        CollectAnimator->SetTrigger("ShowCoin");
    }
}

UIRewardCollectionAnimator& UIRewardCollectionAnimator::CreatePrefab(GameObject& parent) {
    GameObject& root = UIPrefabs::Node(parent, "RewardCollector", Rect{0, 760, 480, 140}, Anchor::Top);
    auto& collector = root.AddComponent<UIRewardCollectionAnimator>();
    auto& animator = root.AddComponent<Animator>();
    collector.CollectAnimator = &animator;
    // The state that needs no trigger fades the burst out almost at once, so nothing shows before
    // the first reward.
    animator.AddState(
        AnimatorState{"Hidden", AnimatorState::When::Default, "", 0, {Motion::Fade(0.0f, 0.01f)}});
    // Both kinds share one motion: 520 units up in 1.4 seconds while fading. The quadratic ease
    // starts the fade slowly, so halfway through, at 0.7 seconds, the opacity is still 0.75.
    for (const char* trigger : {"ShowCoin", "ShowGem"}) {
        animator.AddState(
            AnimatorState{trigger,
                          AnimatorState::When::Trigger,
                          trigger,
                          0,
                          {Motion::Fade(0.0f, 1.4f, Ease::InQuad).From(1.0f),
                           Motion::Slide(0.0f, -520.0f, 1.4f, Ease::InOutQuad).From(0.0f, 0.0f)}});
    }
    struct Kind {
        const char* name;
        const char* icon;
        // Also decides which member receives the label pointer. It is compared as a std::string,
        // because comparing two character pointers would compare addresses.
        const char* label;
        Color color;
    };
    for (const Kind& kind : {Kind{"CoinReward", "art/icons/gold", "CoinsAmount", UIStyle::Gold},
                             Kind{"GemReward", "art/icons/gems", "GemsAmount", UIStyle::Gems}}) {
        GameObject& group = UIPrefabs::Node(root, kind.name, Rect{0, 0, 0, 0}, Anchor::Stretch);
        UIPrefabs::Picture(group, std::string(kind.name) + "Icon", Rect{24, 22, 96, 96}, kind.icon);
        Label& amount =
            UIPrefabs::Text(group, kind.label, Rect{132, 0, 340, 140}, "", UIStyle::TitleSize, kind.color);
        amount.Bold = true;
        amount.Align = TextAlign::Left;
        (kind.label == std::string("CoinsAmount") ? collector.CoinsAmount : collector.GemsAmount) = &amount;
    }
    return collector;
}
