/*
 * Draws one box of a calendar of gifts and passes a tap on it to the panel that owns it.
 * CreatePrefab builds the widgets, SetBox fills in the day, the amount and the owner, and
 * UpdateBox redraws what changes as days are collected. The box works out no dates itself: the
 * panel hands it three flags, and the last canCollect is kept to decide whether a tap counts.
 */
#include "ui/meta/UIDailyReward.h"

#include "engine/GameObject.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "meta/DailyRewardData.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/meta/UIDailyRewardsPanel.h"

#include <string>

void UIDailyReward::SetBox(const DailyRewardData& rewardData, UIDailyRewardsPanel& rewardsPanel, int day,
                           bool active, bool collected, bool canCollect) {
    DayText->Text = "DAY " + std::to_string(day);
    AmountText->Text = "x" + std::to_string(rewardData.Amount);
    _rewardsPanel = &rewardsPanel;
    UpdateBox(rewardData, active, collected, canCollect);
}

void UIDailyReward::UpdateBox(const DailyRewardData& rewardData, bool active, bool collected,
                              bool canCollect) {
    RewardImage->Sprite = active ? rewardData.Image : rewardData.InactiveImage;
    // A day further on in the open block is active but neither collected nor ready, so it shows
    // its real picture on the inactive tint.
    BoxBackground->Tint = collected || canCollect ? ActiveColor : InactiveColor;
    AmountText->gameObject().SetActive(active);
    Checkmark->SetActive(collected);
    CanCollectImage->SetActive(canCollect);
    _canCollect = canCollect;
}

void UIDailyReward::CollectReward() {
    // The panel's CollectReward takes no day, so this test is what ties the tap to the right box.
    // It also ignores taps before SetBox has given the box a panel.
    if (_canCollect && _rewardsPanel != nullptr) {
        _rewardsPanel->CollectReward();
    }
}

UIDailyReward& UIDailyReward::CreatePrefab(GameObject& parent, int index, float x, float y) {
    // The index goes into object names alone. The number the player reads comes from SetBox, where
    // position 0 is passed as day 1.
    const std::string name = "Daily Reward " + std::to_string(index);
    Image& background =
        UIPrefabs::Panel(parent, name, Rect{x, y, Width, Height}, Color::Hex(0xEFE4D2), 28.0f);
    background.Outline = UIStyle::CardBorder;
    background.OutlineWidth = 4.0f;
    GameObject& object = background.gameObject();
    auto& box = object.AddComponent<UIDailyReward>();
    box.BoxBackground = &background;
    object.AddComponent<Button>().OnClick.Subscribe([&box] { box.CollectReward(); });

    box.DayText = &UIPrefabs::Text(object, name + " Day", Rect{8, 8, Width - 16, 44}, "",
                                   UIStyle::CaptionSize, UIStyle::Text);
    box.DayText->Bold = true;
    box.RewardImage = &UIPrefabs::Picture(object, name + " Image", Rect{0, 52, 100, 100}, "", Anchor::Top);
    box.AmountText = &UIPrefabs::Text(object, name + " Amount", Rect{8, -6, Width - 16, 44}, "",
                                      UIStyle::CaptionSize, UIStyle::Text, Anchor::Bottom);
    box.AmountText->Bold = true;

    // The day to collect now wears a green frame that breathes.
    Image& frame = UIPrefabs::Panel(object, name + " Ready", Rect{-10, -10, -10, -10},
                                    Color::Hex(0x3FAE5A, 48), 34.0f, Anchor::Stretch);
    frame.Outline = UIStyle::Action;
    frame.OutlineWidth = 10.0f;
    frame.gameObject().AddComponent<Animator>().AddState(
        AnimatorState{"Ready", AnimatorState::When::Default, "", 0, {Motion::Pulse(1.05f, 0.6f)}});
    // The frame, like the checkmark below, stays off until UpdateBox turns it on, so a box not yet
    // set shows neither.
    frame.gameObject().SetActive(false);
    box.CanCollectImage = &frame.gameObject();

    Image& check =
        UIPrefabs::Picture(object, name + " Check", Rect{40, 18, 72, 72}, "art/icons/check", Anchor::Center);
    check.gameObject().SetActive(false);
    box.Checkmark = &check.gameObject();
    return box;
}
