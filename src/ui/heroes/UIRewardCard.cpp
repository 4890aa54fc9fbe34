/*
 * Builds a two-sided card and turns it by showing one child node and hiding the other.
 * CreatePrefab assembles the nodes, wires the pointers and leaves the back showing; SetReward
 * fills in the face, turns it up and fires the reveal animation. No separate flag is kept: FaceUp
 * reads the face node's own active state, so both nodes have to be switched together.
 */
#include "ui/heroes/UIRewardCard.h"

#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"

#include <cmath>

namespace {

// Ties the animator state added in CreatePrefab to the SetTrigger call in SetReward; both must use
// the same text.
constexpr const char* Reveal = "Reveal";

} // namespace

void UIRewardCard::SetReward(const Picture& rewardImage, double rewardAmount, const std::string& name) {
    RewardImage->Sprite = rewardImage;
    // Whole amounts, cut toward zero; past the range of a whole number the shortened form still reads.
    RewardText->Text = "+" + TextFormatter::ToString(std::trunc(rewardAmount));
    RewardName->Text = name;
    HiddenImage->SetActive(false);
    Face->SetActive(true);
    RevealAnimator->SetTrigger(Reveal);
}

void UIRewardCard::HideReward() {
    HiddenImage->SetActive(true);
    Face->SetActive(false);
}

bool UIRewardCard::FaceUp() const {
    return Face->ActiveSelf();
}

UIRewardCard& UIRewardCard::CreatePrefab(GameObject& parent, const std::string& name, float x, float y) {
    constexpr float width = Width;
    constexpr float height = Height;
    GameObject& root = UIPrefabs::Node(parent, name, Rect{x, y, width, height});
    auto& card = root.AddComponent<UIRewardCard>();
    card.RevealAnimator = &root.AddComponent<Animator>();
    card.RevealAnimator->AddState({"Rest", AnimatorState::When::Default, "", 0, {}});
    card.RevealAnimator->AddState(
        {"Reveal", AnimatorState::When::Trigger, Reveal, 0, {Motion::Fade(1.0f, 0.35f).From(0.15f)}});
    card.HiddenImage =
        &UIPrefabs::Picture(root, name + "Back", Rect{0, 0, width, height}, "art/heroes/card_back")
             .gameObject();
    // Picture, amount and name hang under this node, so switching Face switches them with it.
    Image& face = UIPrefabs::Picture(root, name + "Face", Rect{0, 0, width, height}, "art/heroes/card_front");
    card.Face = &face.gameObject();
    card.RewardImage =
        &UIPrefabs::Picture(face.gameObject(), name + "Picture", Rect{0, 34, 150, 150}, "", Anchor::Top);
    // The rows stack without gaps: picture 34 to 184, amount 184 to 236, name 236 to 324, within
    // the height of 344.
    card.RewardText = &UIPrefabs::Text(face.gameObject(), name + "Amount", Rect{12, 184, width - 24, 52}, "",
                                       UIStyle::NumberSize, UIStyle::Text);
    card.RewardText->Bold = true;
    card.RewardName = &UIPrefabs::Text(face.gameObject(), name + "Name", Rect{12, 236, width - 24, 88}, "",
                                       UIStyle::CaptionSize, UIStyle::SecondaryText);
    // A hero's name may take two lines.
    card.RewardName->Wrap = true;
    // Dereferences HiddenImage and Face, so it has to follow their creation.
    card.HideReward();
    return card;
}
