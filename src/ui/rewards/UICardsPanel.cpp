/*
 * Takes the player through one opened chest in stages: a closed chest to tap, a row of cards to
 * turn, then a close button. OpenPanel and ResumeCards are the two ways in. Both fill the cards
 * through ShowCards, but the first keeps them hidden until OpenChest runs, while the second
 * reveals them at once. ClaimCardReward counts the turned cards and brings in the close button,
 * and ClosePanel puts the view away. A card has the same position in the slots passed in, in
 * UICards and in rewardCards, and that number is the index handed around here.
 */
#include "ui/rewards/UICardsPanel.h"

#include "core/Resources.h"
#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ParticleEffect.h"
#include "ui/InterfaceScene.h"
#include "ui/framework/UICharactersController.h"
#include "ui/framework/UIChestsController.h"
#include "ui/framework/UIGeneratorsController.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/rewards/UICard.h"
#include "ui/rewards/UIChestLooks.h"

namespace {

// These two names link the SetBool calls to the animator states added in CreatePrefab. Both sides
// must use the same constant, or the switch reaches no state.
constexpr const char* ChestOpen = "chestOpen";
constexpr const char* IsAnimating = "isAnimating";
constexpr const char* TapTheChest = "Tap the chest to open it!";
constexpr const char* TapTheCards = "Tap each card to turn it over";

} // namespace

void UICardsPanel::OpenPanel(const std::vector<RewardCard>& cards, int chestIndexToShow) {
    gameObject().SetActive(true);
    // The chests share one spot on the screen, so all are hidden before the one for the new index
    // is shown.
    for (Animator* chest : ChestAnimators) {
        if (chest != nullptr) {
            chest->gameObject().SetActive(false);
        }
    }
    chestIndex = chestIndexToShow;
    if (Animator* chest = ShownChest()) {
        chest->gameObject().SetActive(true);
        // OpenChest leaves the chest animating, with its open picture and a disabled button. All
        // three are put back here so that the same chest can be tapped again.
        chest->SetBool(IsAnimating, false);
        chest->gameObject().GetComponent<Image>()->Sprite = UIChestLooks::Closed(chestIndex);
        chest->gameObject().GetComponent<Button>()->Interactable = true;
    }
    CardsAnimator->SetBool(ChestOpen, false);
    CardsAnimator->gameObject().SetActive(false);
    HintText->Text = TapTheChest;
    // Wrapping each card in an optional lets a fresh chest and a resumed one share ShowCards; here
    // every slot has a value.
    std::vector<std::optional<RewardCard>> slots(cards.begin(), cards.end());
    ShowCards(slots);
}

void UICardsPanel::ShowCards(const std::vector<std::optional<RewardCard>>& slots) {
    rewardCards.clear();
    claimedCards = 0;
    CloseButton->SetActive(false);
    // A close button still waiting from an earlier set of cards would otherwise appear over the
    // new ones.
    CancelInvokes();
    // The loop runs over the views, not the slots: a missing slot is treated like an empty one,
    // and slots beyond the last view are not shown. With three views and the slots {empty, A, B},
    // claimedCards starts at 1 and two more claims bring it to 3.
    for (std::size_t i = 0; i < UICards.size(); ++i) {
        UICard& view = *UICards[i];
        view.ResetCard();
        const bool dealt = i < slots.size() && slots[i].has_value();
        view.gameObject().SetActive(dealt);
        if (dealt) {
            rewardCards.push_back(*slots[i]);
            SetCardView(view, *slots[i], static_cast<int>(i));
        } else {
            // The blank entry keeps rewardCards in step with the slots; without it card B of
            // {empty, A, B} would sit at 1 instead of 2.
            rewardCards.emplace_back();
            // A card turned before the game was left counts as claimed.
            ++claimedCards;
        }
    }
}

void UICardsPanel::SetCardView(UICard& view, const RewardCard& card, int index) {
    const std::string amount = TextFormatter::ToStringFull(card.RewardAmount);
    switch (card.RewardType) {
    case CardRewardType::Resource:
        // Gold alone is written as currency; the other rewards show the full number. Any resource
        // that is neither Gold nor Gems falls through to the bolts card.
        if (card.ID == Gold) {
            view.SetCard(*this, MoneyRewardImage, "Money!",
                         "Money +" + TextFormatter::ToCurrency(card.RewardAmount), index, 3);
        } else if (card.ID == Gems) {
            view.SetCard(*this, GemRewardImage, "Gems!", "Gems +" + amount, index, 4);
        } else {
            view.SetCard(*this, BoltRewardImage, "Bolts!", "Bolts +" + amount, index, 6);
        }
        break;
    case CardRewardType::CharacterUpgrade: {
        const UICharactersController& characters = *UICharactersController::Instance;
        view.SetCard(*this, characters.CharacterImage(card.ID), "Character!",
                     characters.Name(card.ID) + " +" + amount, index, 6);
        break;
    }
    case CardRewardType::GeneratorUpgrade: {
        const UIGeneratorsController& generators = *UIGeneratorsController::Instance;
        view.SetCard(*this, generators.GeneratorImage(card.ID), "Building!",
                     generators.Name(card.ID) + " +" + amount, index, 1);
        break;
    }
    case CardRewardType::HeroUpgrade:
        break;
    }
}

void UICardsPanel::OpenChest() {
    // ShowCards has already filled the cards while their parent was inactive, so revealing them
    // takes no more than activating it and setting the switch.
    CardsAnimator->gameObject().SetActive(true);
    CardsAnimator->SetBool(ChestOpen, true);
    HintText->Text = TapTheCards;
    if (Animator* chest = ShownChest()) {
        chest->SetBool(IsAnimating, true);
        chest->gameObject().GetComponent<Image>()->Sprite = UIChestLooks::Open(chestIndex);
        // One tap is enough: the button stays disabled until OpenPanel enables it again.
        chest->gameObject().GetComponent<Button>()->Interactable = false;
    }
    if (OpenChestParticles != nullptr) {
        OpenChestParticles->Play();
    }
}

// Call this once for each card. The count goes up on every call, whatever the index, so a repeated
// call would bring the close button early.
void UICardsPanel::ClaimCardReward(int index) {
    UIChestsController::Instance->ClaimCard(index);
    ++claimedCards;
    // The third claim passes this test, matching the three views made in CreatePrefab. Slots that
    // were empty at the start are already in the count.
    if (claimedCards > 2) {
        // The wait runs on this panel's clock: hiding the panel drops it.
        Invoke(CloseButtonDelay, [this] {
            CloseButton->SetActive(true);
            HintText->Text = "";
        });
    }
}

void UICardsPanel::ClosePanel() {
    CardsAnimator->SetBool(ChestOpen, false);
    gameObject().SetActive(false);
    // After ResumeCards there is no chest to put away, and ShownChest returns null.
    if (Animator* chest = ShownChest()) {
        chest->SetBool(IsAnimating, false);
        chest->gameObject().SetActive(false);
    }
    // Only ResumeCards sets this flag. The register is cleared just when this panel still holds
    // it, so a panel that has taken it since keeps it.
    if (_holdsRegister) {
        _holdsRegister = false;
        if (ActivePanel == this) {
            ClearPanel();
        }
    }
}

bool UICardsPanel::ResumeCards(const std::vector<std::optional<RewardCard>>& slots) {
    bool any = false;
    for (const auto& slot : slots) {
        any = any || slot.has_value();
    }
    // Checked before anything is touched, so a call with nothing to turn leaves the view as it
    // was.
    if (!any) {
        return false;
    }
    gameObject().SetActive(true);
    for (Animator* chest : ChestAnimators) {
        if (chest != nullptr) {
            chest->gameObject().SetActive(false);
        }
    }
    // The chest was opened before the game was left: straight to its cards.
    chestIndex = -1;
    CardsAnimator->gameObject().SetActive(true);
    CardsAnimator->SetBool(ChestOpen, true);
    HintText->Text = "Your chest kept these for you";
    ShowCards(slots);
    if (CanOpen()) {
        SetPanel();
        _holdsRegister = true;
    }
    return true;
}

bool UICardsPanel::IsShown() const {
    return gameObject().ActiveInHierarchy();
}

Animator* UICardsPanel::ShownChest() const {
    // The sign is tested before the cast below, where -1 would become a huge index. ResumeCards
    // relies on -1 giving null here.
    if (chestIndex < 0 || chestIndex >= static_cast<int>(ChestAnimators.size())) {
        return nullptr;
    }
    return ChestAnimators[static_cast<std::size_t>(chestIndex)];
}

UICardsPanel& UICardsPanel::CreatePrefab(InterfaceBuild& build) {
    GameObject& root = UIPrefabs::Node(build.PopupLayer, "CardsPanel", Rect{0, 0, 0, 0}, Anchor::Stretch);
    root.SetActive(false);
    auto& panel = root.AddComponent<UICardsPanel>();
    Image& dim = UIPrefabs::Panel(root, "CardsPanelDim", Rect{0, 0, 0, 0}, Color::Hex(0x1E1A18, 215), 0.0f,
                                  Anchor::Stretch);
    dim.RaycastTarget = true;
    panel.HintText = &UIPrefabs::Text(root, "CardsPanelHint", Rect{0, 240, 1000, 110}, TapTheChest,
                                      UIStyle::TitleSize, UIStyle::WhiteText, Anchor::Top);
    panel.HintText->Bold = true;

    // Chests are added in level order, so a level is also the index into ChestAnimators. They all
    // use the same rectangle, which is why no more than one should be active.
    for (int level = 0; level < UIChestLooks::Levels; ++level) {
        const std::string name = "ChestModel " + std::to_string(level);
        Image& chest = UIPrefabs::Picture(root, name, Rect{0, -330, 520, 520}, UIChestLooks::Closed(level),
                                          Anchor::Center);
        chest.RaycastTarget = true;
        GameObject& object = chest.gameObject();
        auto& button = object.AddComponent<Button>();
        // The panel is a component on the root, so the captured reference remains usable after
        // this function returns, for as long as that component exists.
        button.OnClick.Subscribe([&panel] { panel.OpenChest(); });
        auto& animator = object.AddComponent<Animator>();
        animator.AddState({"Chest_idle", AnimatorState::When::Default, "", 0, {Motion::Pulse(1.04f, 0.7f)}});
        animator.AddState({"Chest_open",
                           AnimatorState::When::Bool,
                           IsAnimating,
                           0,
                           {Motion::Slide(0, -80, 0.35f), Motion::Pulse(1.08f, 0.25f).From(1.0f)}});
        object.SetActive(false);
        panel.ChestAnimators.push_back(&animator);
    }
    GameObject& burst = UIPrefabs::Node(root, "OpenChestParticles", Rect{0, -380, 10, 10}, Anchor::Center);
    panel.OpenChestParticles = &burst.AddComponent<ParticleEffect>();
    panel.OpenChestParticles->BurstCount = 40;
    panel.OpenChestParticles->Sprite = Picture("art/scene/sparkle");
    panel.OpenChestParticles->StartSize = 48.0f;

    constexpr float CardWidth = 310.0f;
    constexpr float CardHeight = 460.0f;
    constexpr float CardGap = 30.0f;
    // The row is exactly as wide as its contents: 3 * 310 + 2 * 30 = 990. The cards start at 0,
    // 340 and 680, and the last one ends at 990.
    GameObject& cards =
        UIPrefabs::Node(root, "Cards", Rect{0, 250, 3 * CardWidth + 2 * CardGap, CardHeight}, Anchor::Center);
    panel.CardsAnimator = &cards.AddComponent<Animator>();
    panel.CardsAnimator->AddState({"Hidden", AnimatorState::When::Default, "", 0, {}});
    // Setting ChestOpen moves the row from an offset of 240 to its place in 0.35 seconds while it
    // fades in over 0.3.
    panel.CardsAnimator->AddState(
        {"Dealt",
         AnimatorState::When::Bool,
         ChestOpen,
         0,
         {Motion::Slide(0, 0, 0.35f).From(0, 240), Motion::Fade(1.0f, 0.3f).From(0.0f)}});
    for (int i = 0; i < 3; ++i) {
        panel.UICards.push_back(&UICard::CreatePrefab(
            cards, i, Rect{static_cast<float>(i) * (CardWidth + CardGap), 0, CardWidth, CardHeight}));
    }
    cards.SetActive(false);

    Button& close = UIPrefabs::TextButton(root, "CardsCloseButton", Rect{0, -220, 520, 160}, "Collect",
                                          UIStyle::Action, Anchor::Bottom, UIStyle::NumberSize);
    close.OnClick.Subscribe([&panel] { panel.ClosePanel(); });
    close.ClosesPanel = true;
    panel.CloseButton = &close.gameObject();
    panel.CloseButton->SetActive(false);
    return panel;
}
