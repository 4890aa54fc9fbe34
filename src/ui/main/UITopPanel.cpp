/*
 * Fills the top bar with the player's level, experience, balances and gold rate, and shows the
 * offer button while the store reports an offer. Awake finds the economy controller, sets the gold
 * and gem captions and draws once; after that each refresh reads the values again, so a changed
 * balance needs no notice to the bar. DrawValues also moves the experience bar aside when the town
 * bonus appears.
 */
#include "ui/main/UITopPanel.h"

#include "core/Resources.h"
#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Slider.h"
#include "ui/framework/UIEconomyController.h"
#include "ui/framework/UIGeneratorsController.h"
#include "ui/framework/UIIAPStoreController.h"
#include "ui/framework/UIPlayerController.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/framework/UITownsController.h"
#include "ui/main/ValueLabel.h"
#include "ui/meta/UINewTownPanel.h"

#include <string>

namespace {

// The second row: the rate, the town bonus once there is one, then the experience bar.
constexpr float BonusPillLeft = 398.0f;
constexpr float SliderLeft = 400.0f;
// The bonus pill runs from 398 to 520, which leaves a gap of 8. The experience bar is 272 wide, so
// it ends at 672 on its own and at 800 beside the pill, just short of the offer button at 808.
constexpr float SliderBesideBonus = 528.0f;

} // namespace

void UITopPanel::Awake() {
    // Looked up once and kept; when there is none, DrawValues leaves the labels untouched.
    _controller = world().FindObjectOfType<UIEconomyController>();
    // Gold gets neither letter nor picture here, because its icon is a separate picture in the
    // bar. The bolts caption is set in CreatePrefab.
    MoneyLabel->SetUp(std::nullopt, std::nullopt);
    GemsLabel->SetUp("G", std::nullopt);
    DrawValues();
}

void UITopPanel::RefreshObject() {
    DrawValues();
    // The button stays for the whole day of the offer, after the pop-up was closed too.
    ShowPromoPanelButton->SetActive(UIIAPStoreController::Instance != nullptr &&
                                    UIIAPStoreController::Instance->CanShowPromo(true));
}

void UITopPanel::DrawValues() {
    // Without either controller the bar keeps what it last showed.
    if (_controller == nullptr || UIPlayerController::Instance == nullptr) {
        return;
    }
    const UIPlayerController& player = *UIPlayerController::Instance;
    LevelText->Text = std::to_string(player.GetLevel());
    GemsLabel->UpdateValue(TextFormatter::ToStringFull(_controller->Resource(Gems)));
    MoneyLabel->UpdateValue(TextFormatter::ToCurrency(_controller->Resource(Gold)));
    BoltsLabel->UpdateValue(TextFormatter::ToString(_controller->Resource(Bolt)));
    ExperienceText->Text = TextFormatter::ToStringFull(player.GetExp());
    NeededExperienceText->Text = TextFormatter::ToStringFull(player.GetExperienceForLevelUp());
    LevelUpSlider->SetValue(player.GetLevelProgress());
    ResourcesPerSecondText->Text =
        TextFormatter::ToCurrency(
            UIGeneratorsController::Instance->ResourcePerSecondFromRunningGenerators(Gold)) +
        "/s";
    const UITownsController* towns = UITownsController::Instance;
    // A missing towns controller counts as no town founded, so the bar then takes its layout
    // without the bonus.
    const bool founded = towns != nullptr && towns->TownsFounded() > 0;
    TownBonusPill->SetActive(founded);
    // Set on every draw for both cases, so the bar also moves back if the bonus goes.
    LevelUpSlider->gameObject().GetComponent<RectTransform>()->Local.X =
        founded ? SliderBesideBonus : SliderLeft;
    // The founded flag includes the null test, so towns can be used here.
    if (founded) {
        TownBonusText->Text = UINewTownPanel::BonusText(towns->TownBonus());
    }
}

namespace {

// Lays the picture and the letter over the same space at the left and gives the amount the rest,
// after a gap of 8. The gems label, 190 wide with a caption of 40, gets an amount starting at 48
// and 142 wide. With a caption width of 0, as for gold, the amount starts at 8.
ValueLabel& MakeValueLabel(GameObject& parent, const std::string& name, Rect rect, float captionWidth,
                           Color captionColor, Color valueColor) {
    GameObject& object = UIPrefabs::Node(parent, name, rect);
    auto& value = object.AddComponent<ValueLabel>();
    value.LabelImage = &UIPrefabs::Picture(object, name + "Image", Rect{0, 0, captionWidth, rect.Height}, "");
    value.LabelText = &UIPrefabs::Text(object, name + "Caption", Rect{0, 0, captionWidth, rect.Height}, "",
                                       UIStyle::NumberSize, captionColor);
    value.LabelText->Bold = true;
    value.ValueText = &UIPrefabs::Text(object, name + "Value",
                                       Rect{captionWidth + 8, 0, rect.Width - captionWidth - 8, rect.Height},
                                       "", UIStyle::NumberSize, valueColor);
    value.ValueText->Bold = true;
    value.ValueText->Align = TextAlign::Left;
    // Long amounts ("298.2a") shrink rather than run past the bar's edge.
    value.ValueText->ShrinkToFit = true;
    return value;
}

} // namespace

UITopPanel& UITopPanel::CreatePrefab(GameObject& parent) {
    Image& card = UIPrefabs::Panel(
        parent, "TopPanel",
        Rect{UIStyle::Margin, UIStyle::TopInset, 1080 - 2 * UIStyle::Margin, UIStyle::TopBarHeight},
        UIStyle::Card, 40.0f);
    card.Outline = UIStyle::CardBorder;
    card.OutlineWidth = 6.0f;
    card.RaycastTarget = true;
    GameObject& bar = card.gameObject();
    // Awake writes to the labels, the slider and the pill, so all their pointers have to be set
    // before it runs. The bar therefore stays inactive until the end of this method.
    bar.SetActive(false);
    auto& panel = bar.AddComponent<UITopPanel>();

    // A corner radius of 75 is half the side of 150, which makes the badge a circle.
    Image& badge = UIPrefabs::Panel(bar, "LevelBadge", Rect{20, 20, 150, 150}, UIStyle::TitleBand, 75.0f);
    badge.Outline = Color::Hex(0xFFFFFF);
    badge.OutlineWidth = 6.0f;
    panel.LevelText = &UIPrefabs::Text(badge.gameObject(), "LevelText", Rect{0, 0, 0, 0}, "",
                                       UIStyle::TitleSize, UIStyle::WhiteText, Anchor::Stretch);
    panel.LevelText->Bold = true;

    UIPrefabs::Picture(bar, "MoneyIcon", Rect{190, 26, 64, 64}, "art/icons/gold");
    // The gold icon ends at 254 and this label starts at 258, hence no caption space of its own.
    panel.MoneyLabel =
        &MakeValueLabel(bar, "MoneyLabel", Rect{258, 18, 280, 80}, 0.0f, UIStyle::Text, UIStyle::Text);
    // The rate sits under the gold it adds to, so the first row keeps room for every balance up to
    // "999.9i".
    panel.ResourcesPerSecondText = &UIPrefabs::Text(bar, "ResourcesPerSecondText", Rect{190, 112, 200, 60},
                                                    "", UIStyle::CaptionSize, UIStyle::ActionEdge);
    panel.ResourcesPerSecondText->Align = TextAlign::Left;
    panel.ResourcesPerSecondText->Bold = true;

    // The gem shop's "+" goes just left of the gems.
    panel.GemsLabel =
        &MakeValueLabel(bar, "GemsLabel", Rect{610, 18, 190, 80}, 40.0f, UIStyle::Gems, UIStyle::Text);
    panel.BoltsLabel =
        &MakeValueLabel(bar, "BoltsLabel", Rect{808, 18, 204, 80}, 48.0f, UIStyle::Bolts, UIStyle::Text);
    // The bolts caption is authored: an icon and no letter.
    panel.BoltsLabel->SetUp(std::nullopt, Picture("art/icons/bolts"));

    // Right after the rate it is part of, a gold pill with the lasting bonus of the towns founded;
    // the experience bar makes room for it.
    Image& pill =
        UIPrefabs::Panel(bar, "TownBonusPill", Rect{BonusPillLeft, 112, 122, 60}, UIStyle::Gold, 30.0f);
    pill.Outline = UIStyle::GoldOutline;
    pill.OutlineWidth = 4.0f;
    // The object is kept rather than the image, because DrawValues switches the whole pill with
    // its text.
    panel.TownBonusPill = &pill.gameObject();
    panel.TownBonusText = &UIPrefabs::Text(pill.gameObject(), "TownBonusText", Rect{4, 0, 4, 0}, "",
                                           UIStyle::CaptionSize, UIStyle::Text, Anchor::Stretch);
    panel.TownBonusText->Bold = true;
    // Hidden until DrawValues finds a founded town.
    panel.TownBonusPill->SetActive(false);

    GameObject& slider = UIPrefabs::Node(bar, "LevelUpSlider", Rect{SliderLeft, 114, 272, 56});
    panel.LevelUpSlider = &slider.AddComponent<Slider>();
    panel.LevelUpSlider->FillColor = UIStyle::TitleBand;
    // Half the bar's height of 56, so its ends are fully round.
    panel.LevelUpSlider->CornerRadius = 28.0f;
    // The two numbers and the slash share the bar's 272 units as 126, 20 and 126. The left number
    // is aligned right and the right one left, so both stay close to the slash whatever their
    // length.
    panel.ExperienceText = &UIPrefabs::Text(slider, "ExperienceText", Rect{0, 0, 126, 56}, "",
                                            UIStyle::CaptionSize, UIStyle::Text);
    panel.ExperienceText->Align = TextAlign::Right;
    panel.ExperienceText->Bold = true;
    UIPrefabs::Text(slider, "ExperienceSeparator", Rect{126, 0, 20, 56}, "/", UIStyle::CaptionSize,
                    UIStyle::Text)
        .Bold = true;
    panel.NeededExperienceText = &UIPrefabs::Text(slider, "NeededExperienceText", Rect{146, 0, 126, 56}, "",
                                                  UIStyle::CaptionSize, UIStyle::Text);
    panel.NeededExperienceText->Align = TextAlign::Left;
    panel.NeededExperienceText->Bold = true;

    // Has the left edge and width of the bolts label above it, 808 to 1012, so the two line up.
    Button& promo = UIPrefabs::TextButton(bar, "ShowPromoPanelButton", Rect{808, 106, 204, 72}, "OFFER",
                                          UIStyle::Tickets, Anchor::TopLeft, UIStyle::CaptionSize);
    // Enlarges the touch area of this low button without changing how it is drawn.
    promo.HitPadding = 36.0f;
    panel.ShowPromoPanelButton = &promo.gameObject();
    // RefreshObject alone turns this on, after asking the store; the first draw in Awake leaves it
    // hidden.
    panel.ShowPromoPanelButton->SetActive(false);
    bar.SetActive(true);
    return panel;
}
