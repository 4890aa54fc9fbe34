/*
 * Shows one reward card and plays its turn from back to face. CreatePrefab builds the widgets
 * once, SetCard fills in a reward, and CardSelected starts the turn and claims the reward through
 * the cards panel. Update then drives the turn by time until it ends, and ResetCard puts the card
 * face down for reuse. _turned blocks further taps, while _flipTime tells whether a turn is still
 * running.
 */
#include "ui/rewards/UICard.h"

#include "engine/GameObject.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/rewards/UICardsPanel.h"

#include <cmath>
#include <numbers>

namespace {

constexpr const char* Rotate = "rotate";
constexpr const char* AwardsAnimations = "awards_animations";

} // namespace

// Only fills in the contents and the indices used on a tap. It neither turns the card back nor
// clears _turned, so a used card also needs ResetCard. CardRarityImage must not be empty, as its
// first picture becomes the background.
void UICard::SetCard(UICardsPanel& panel, const Picture& rewardImage, const std::string& rewardTitle,
                     const std::string& rewardText, int cardIndex, int animationIndex) {
    RewardImage->Sprite = rewardImage;
    CardBackgroundImage->Sprite = CardRarityImage.front();
    RewardText->Text = rewardText;
    RewardTitle->Text = rewardTitle;
    _panel = &panel;
    _cardIndex = cardIndex;
    _animationIndex = animationIndex;
}

void UICard::CardSelected() {
    // A card not yet given to a panel ignores taps, since there is nobody to claim from.
    if (_turned || _panel == nullptr) {
        return;
    }
    // The button stays interactable (a disabled one would grey the face); the turned flag
    // keeps a second tap from counting.
    _turned = true;
    _flipTime = 0.0f;
    TurnAnimator->SetBool(Rotate, true);
    TurnAnimator->SetInteger(AwardsAnimations, _animationIndex);
    // Called at the tap, not at the end of the turn, so claiming does not depend on the animation
    // being played out.
    _panel->ClaimCardReward(_cardIndex);
}

// Also stops a turn halfway: the negative time idles Update, and the full width is restored
// because the card may have been left narrowed.
void UICard::ResetCard() {
    _turned = false;
    _flipTime = -1.0f;
    TurnAnimator->SetBool(Rotate, false);
    TurnAnimator->SetInteger(AwardsAnimations, 0);
    SetWidthShare(1.0f);
    ShowFace(false);
}

void UICard::Update(float deltaTime) {
    if (_flipTime < 0.0f) {
        return;
    }
    _flipTime += deltaTime;
    // Capped at 1, so a long frame lands on the end of the turn instead of running past it.
    const float progress = std::min(_flipTime / FlipSeconds, 1.0f);
    // The card narrows to its edge showing its back, then widens showing its face.
    ShowFace(progress >= 0.5f);
    // The share falls from 1 to 0 and rises again: at 0.09 s progress is 0.25 and the share about
    // 0.71, at 0.18 s it is 0 as the face takes over, and at 0.36 s it is back to 1.
    SetWidthShare(std::abs(std::cos(progress * std::numbers::pi_v<float>)));
    if (progress >= 1.0f) {
        SetWidthShare(1.0f);
        _flipTime = -1.0f;
    }
}

void UICard::ShowFace(bool face) {
    CardBack->SetActive(!face);
    CardFace->SetActive(face);
}

// Works from the resting rectangle, so repeated calls do not add up. Half of the lost width goes
// into X to keep the centre still: a 200 wide card at share 0.5 becomes 100 wide and moves by 50.
void UICard::SetWidthShare(float share) {
    Rect& local = gameObject().GetComponent<RectTransform>()->Local;
    local.Width = _rest.Width * share;
    local.X = _rest.X + _rest.Width * (1.0f - share) * 0.5f;
}

UICard& UICard::CreatePrefab(GameObject& parent, int index, Rect rect) {
    const std::string name = "Card " + std::to_string(index);
    GameObject& object = UIPrefabs::Node(parent, name, rect);
    auto& card = object.AddComponent<UICard>();
    // SetWidthShare restores this position, so code that moves the card later must update it too,
    // or the next turn snaps the card back.
    card._rest = rect;
    card.CardButton = &object.AddComponent<Button>();
    card.CardButton->ClickSound = "audio/coin";
    card.CardButton->OnClick.Subscribe([&card] { card.CardSelected(); });
    card.TurnAnimator = &object.AddComponent<Animator>();
    card.TurnAnimator->AddState({"Idle", AnimatorState::When::Default, "", 0, {}});
    // Each kind of reward celebrates a little differently once it shows.
    card.TurnAnimator->AddState(
        {"Building", AnimatorState::When::IntEquals, AwardsAnimations, 1, {Motion::Pulse(1.05f, 0.5f)}});
    card.TurnAnimator->AddState(
        {"Money", AnimatorState::When::IntEquals, AwardsAnimations, 3, {Motion::Pulse(1.06f, 0.35f)}});
    card.TurnAnimator->AddState(
        {"Gems", AnimatorState::When::IntEquals, AwardsAnimations, 4, {Motion::Pulse(1.07f, 0.3f)}});
    card.TurnAnimator->AddState(
        {"Friend", AnimatorState::When::IntEquals, AwardsAnimations, 6, {Motion::Pulse(1.05f, 0.45f)}});
    // Covers a turned card whose animation index has no state of its own, such as 2 or 5.
    card.TurnAnimator->AddState({"Turned", AnimatorState::When::Bool, Rotate, 0, {}});
    card.CardRarityImage = {Picture("art/cards/face")};

    Image& back =
        UIPrefabs::Picture(object, name + " Back", Rect{0, 0, 0, 0}, "art/cards/back", Anchor::Stretch);
    // The art must squeeze with the card; keeping its proportions would make it shrink in height
    // as well during the turn.
    back.PreserveAspect = false;
    back.RaycastTarget = true;
    card.CardBack = &back.gameObject();

    GameObject& face = UIPrefabs::Node(object, name + " Face", Rect{0, 0, 0, 0}, Anchor::Stretch);
    card.CardFace = &face;
    card.CardBackgroundImage =
        &UIPrefabs::Picture(face, name + " Background", Rect{0, 0, 0, 0}, "", Anchor::Stretch);
    card.CardBackgroundImage->PreserveAspect = false;
    // A square of 62 percent of the card's width: 124 for a card 200 wide.
    card.RewardImage = &UIPrefabs::Picture(
        face, name + " Reward", Rect{0, 56, rect.Width * 0.62f, rect.Width * 0.62f}, "", Anchor::Top);
    card.RewardTitle = &UIPrefabs::Text(face, name + " Title", Rect{0, -150, rect.Width - 40, 60}, "",
                                        UIStyle::BodySize, UIStyle::Text, Anchor::Bottom);
    card.RewardTitle->Bold = true;
    card.RewardText = &UIPrefabs::Text(face, name + " Text", Rect{0, -30, rect.Width - 40, 118}, "",
                                       UIStyle::CaptionSize, UIStyle::Text, Anchor::Bottom);
    // Three lines at the smallest size: a long name and its amount.
    card.RewardText->Wrap = true;
    // Starts with the back showing, in line with _turned being false.
    face.SetActive(false);
    return card;
}
