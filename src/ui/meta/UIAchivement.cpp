/*
 * Builds and redraws one achievement row and passes its collect tap to the panel. SetAchivement
 * fills in what stays fixed and gives the row its panel and ID, so it has to run before a tap can
 * be handled. UpdateAchivement then sets progress, the button and visibility. CollectAchivement
 * reports the ID to the panel first and plays the row's effects afterwards.
 */
#include "ui/meta/UIAchivement.h"

#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/meta/MetaPrefabs.h"
#include "ui/meta/UIAchivementsPanel.h"

namespace {
constexpr const char* BoltsState = "bolts_anim";
} // namespace

void UIAchivement::SetAchivement(const Picture& image, const std::string& title,
                                 const std::string& description, UIAchivementsPanel& panel, int id,
                                 double reward) {
    AchivementImage->Sprite = image;
    Title->Text = title;
    Description->Text = description;
    achivementsPanel = &panel;
    ID = id;
    Reward->Text = "+" + TextFormatter::ToString(reward);
}

void UIAchivement::UpdateAchivement(double currentPoints, double goal, bool canCollect, int level,
                                    bool show) {
    // The test also keeps the division below away from a zero goal. With 30 points of 120 the bar
    // stands at 0.25.
    if (goal > 0.0) {
        Slider->SetValue(static_cast<float>(currentPoints / goal));
        Points->Text = TextFormatter::ToString(currentPoints) + "/" + TextFormatter::ToString(goal);
    } else {
        Slider->SetValue(1.0f);
        Points->Text = "Complete";
    }
    // Applied as given even when the goal is 0, so the caller must pass false for a finished
    // ladder.
    CollectReward->Interactable = canCollect;
    Level = level;
    IsShown = show;
    gameObject().SetActive(show);
}

void UIAchivement::CollectAchivement() {
    achivementsPanel->CollectAchivement(ID);
    // The trigger and the state it starts share this one name; both must match for the bolt to
    // fly.
    BoltAnimation->SetTrigger(BoltsState);
    CollectSound->Play();
}

UIAchivement& UIAchivement::CreatePrefab(GameObject& parent, int index, float width) {
    // Every child's name starts with this, for example "Achivement 3 Title", so rows with
    // different indexes do not share names.
    const std::string name = "Achivement " + std::to_string(index);
    // The card is one gap shorter than Height, so rows placed Height apart keep that gap between
    // them.
    Image& card =
        UIPrefabs::Panel(parent, name, Rect{0, 0, width, Height - UIStyle::Gap}, UIStyle::RowTint, 32.0f);
    GameObject& object = card.gameObject();
    // Stays hidden until UpdateAchivement is called with show set, by which time the texts should
    // have been filled in.
    object.SetActive(false);
    auto& row = object.AddComponent<UIAchivement>();
    row.AchivementImage = &UIPrefabs::Picture(object, name + " Image", Rect{12, 48, 164, 164}, "");
    // The picture ends at 12 + 164 = 176, and the text begins 12 units after it.
    const float textX = 188.0f;
    // The 232 covers the right column: 200 for the reward and button, 16 at the edge and 16 before
    // it. A card 984 wide leaves 564 for text, ending at 752 where the column starts at 768.
    const float textWidth = width - textX - 232.0f;
    row.Title = &UIPrefabs::Text(object, name + " Title", Rect{textX, 14, textWidth, 56}, "",
                                 UIStyle::BodySize, UIStyle::Text);
    row.Title->Bold = true;
    row.Title->Align = TextAlign::Left;
    // The text column is stacked by hand: the title fills 14 to 70, the description 70 to 174 and
    // the bar 184 to 236. A change to one height means moving those below it.
    row.Description = &UIPrefabs::Text(object, name + " Description", Rect{textX, 70, textWidth, 104}, "",
                                       UIStyle::CaptionSize, UIStyle::SecondaryText);
    row.Description->Align = TextAlign::Left;
    row.Description->Wrap = true;
    GameObject& slider = UIPrefabs::Node(object, name + " Slider", Rect{textX, 184, textWidth, 52});
    // The leading :: is needed because inside this class the plain name Slider means the member,
    // not the type.
    row.Slider = &slider.AddComponent<::Slider>();
    row.Slider->FillColor = UIStyle::Bolts;
    // Half of the bar's height of 52, which rounds its ends fully.
    row.Slider->CornerRadius = 26.0f;
    row.Points = &UIPrefabs::Text(slider, name + " Points", Rect{0, 0, 0, 0}, "", UIStyle::CaptionSize,
                                  UIStyle::Text, Anchor::Stretch);
    row.Points->Bold = true;

    GameObject& reward =
        UIPrefabs::Node(object, name + " RewardGroup", Rect{-16, 16, 200, 72}, Anchor::TopRight);
    UIPrefabs::Picture(reward, name + " RewardIcon", Rect{0, 0, 72, 72}, UIPrefabs::ResourcePicture(2));
    row.Reward = &UIPrefabs::Text(reward, name + " Reward", Rect{80, 0, 120, 72}, "", UIStyle::NumberSize,
                                  UIStyle::Text);
    row.Reward->Bold = true;
    row.Reward->Align = TextAlign::Left;
    row.CollectReward = &UIPrefabs::TextButton(object, name + " Collect", Rect{-16, -16, 200, 144}, "Collect",
                                               UIStyle::Action, Anchor::BottomRight, UIStyle::BodySize);
    // The handler refers to the row component itself, so the component must live as long as its
    // button.
    row.CollectReward->OnClick.Subscribe([&row] { row.CollectAchivement(); });

    // The bolt that flies up from the button when a step is collected; unseen otherwise.
    GameObject& bolt = UIPrefabs::Node(object, name + " Bolts", Rect{-76, -40, 96, 96}, Anchor::BottomRight);
    bolt.AddComponent<Image>(Picture(UIPrefabs::ResourcePicture(2)));
    row.BoltAnimation = &bolt.AddComponent<Animator>();
    // The default state holds the bolt fully transparent, so its object can stay active and ready
    // for the trigger.
    row.BoltAnimation->AddState(
        AnimatorState{"Hidden", AnimatorState::When::Default, "", 0, {Motion::Fade(0.0f, 0.0f)}});
    // Each run starts again from the button at full opacity, then moves 200 units up in 0.8
    // seconds while fading to nothing. The explicit starting values make a repeated collect look
    // the same as the first.
    row.BoltAnimation->AddState(AnimatorState{
        BoltsState,
        AnimatorState::When::Trigger,
        BoltsState,
        0,
        {Motion::Slide(0, -200, 0.8f).From(0, 0), Motion::Fade(0.0f, 0.8f, Ease::InQuad).From(1.0f)}});
    row.CollectSound = &object.AddComponent<AudioSource>("audio/coin");
    return row;
}
