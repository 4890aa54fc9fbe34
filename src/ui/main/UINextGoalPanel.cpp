/*
 * Shows the player controller's next-goal text in a pill, and hides the pill when the text is
 * empty or its cross is pressed. Awake draws the current goal and subscribes to level-ups, each of
 * which runs Show again; OnDestroy ends the subscription. The component sits on the holder while
 * Show and Hide switch the pill inside it. A refresh rewrites the text alone, so a pill the player
 * has hidden stays hidden.
 */
#include "ui/main/UINextGoalPanel.h"

#include "engine/GameObject.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/framework/UIPlayerController.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"

#include <string>

void UINextGoalPanel::Awake() {
    Show(0);
    _leveledUpToken = UIPlayerController::Instance->LeveledUp.Subscribe([this](int level) { Show(level); });
    _subscribed = true;
}

void UINextGoalPanel::OnDestroy() {
    UIObject::OnDestroy();
    // The flag covers an object destroyed before Awake subscribed, and the null test a player
    // controller that has gone first.
    if (_subscribed && UIPlayerController::Instance != nullptr) {
        UIPlayerController::Instance->LeveledUp.Unsubscribe(_leveledUpToken);
    }
    _subscribed = false;
}

// The argument is there to fit the event; the goal is read from the controller, which is why Awake
// can pass 0.
void UINextGoalPanel::Show(int lvl) {
    (void)lvl;
    const std::string& goal = UIPlayerController::Instance->GetNextGoalText();
    PanelAnimator->gameObject().SetActive(!goal.empty());
    NextGoal->Text = goal;
}

void UINextGoalPanel::RefreshObject() {
    NextGoal->Text = UIPlayerController::Instance->GetNextGoalText();
}

void UINextGoalPanel::Hide() {
    PanelAnimator->gameObject().SetActive(false);
}

UINextGoalPanel& UINextGoalPanel::CreatePrefab(GameObject& parent) {
    GameObject& holder = UIPrefabs::Node(parent, "NextGoalHolder", Rect{0, 310, 960, 104}, Anchor::Top);
    // Awake uses PanelAnimator and NextGoal, so both have to be set before it runs; the holder is
    // activated last.
    holder.SetActive(false);
    auto& panel = holder.AddComponent<UINextGoalPanel>();
    Image& pill = UIPrefabs::Panel(holder, "NextGoalPanel", Rect{0, 0, 0, 0}, Color::Hex(0x3B3B3B, 220),
                                   52.0f, Anchor::Stretch);
    pill.RaycastTarget = true;
    auto& animator = pill.gameObject().AddComponent<Animator>();
    animator.AddState(
        AnimatorState{"Shown", AnimatorState::When::Default, "", 0, {Motion::Fade(1.0f, 0.25f).From(0.0f)}});
    panel.PanelAnimator = &animator;
    panel.NextGoal = &UIPrefabs::Text(pill.gameObject(), "NextGoal", Rect{40, 0, 140, 0}, "",
                                      UIStyle::BodySize, UIStyle::WhiteText, Anchor::Stretch);
    // Long goals shrink rather than run under the close cross.
    panel.NextGoal->ShrinkToFit = true;
    // The longest goals (an upgrade's whole name) need a little more room than other labels.
    panel.NextGoal->MinFontSize = 27.0f;
    // Hiding is a small cross at the end of the pill, with a full touch target.
    Button& close = UIPrefabs::TextButton(pill.gameObject(), "NextGoalClose", Rect{-4, 0, 104, 104}, "\u00D7",
                                          Color::Hex(0x3B3B3B, 0), Anchor::Right, UIStyle::TitleSize);
    // The button's fill has zero alpha, so without its outline only the cross is drawn.
    close.gameObject().GetComponent<Image>()->OutlineWidth = 0.0f;
    close.HitPadding = 24.0f;
    close.OnClick.Subscribe([&panel] { panel.Hide(); });
    holder.SetActive(true);
    return panel;
}
