/*
 * Builds a character's box once and then repaints it in place. CreatePrefab makes the images and
 * labels empty, SetPanel gives them the name and pictures and chooses the won or the locked look,
 * and UpdatePanel writes only the points and the fill. SetPanel has to come first, as the
 * portraits have no picture until then.
 */
#include "ui/heroes/UICharacterBox.h"

#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"

void UICharacterBox::SetPanel(const std::string& name, const Picture& carImage, const Picture& shadowImage,
                              bool unlocked) {
    CharacterName->Text = name;
    CharacterFilling->Sprite = carImage;
    CharacterShadow->Sprite = shadowImage;
    LevelText->gameObject().SetActive(false);
    if (unlocked) {
        CharacterBackground->Sprite = UnlockedBackground;
        CharacterName->gameObject().SetActive(true);
        // The dark pill is on the same object as the points, so both disappear together.
        CharacterPartsText->gameObject().SetActive(false);
        CharacterFilling->SetFill(1.0f);
        // Never cleared in this class: it tells the owner that the box has already changed to the
        // won look.
        UnlockedPanel = true;
    } else {
        CharacterBackground->Sprite = LockedBackground;
        CharacterPartsText->gameObject().SetActive(true);
        CharacterFilling->SetFill(0.0f);
    }
}

void UICharacterBox::UpdatePanel(bool /*unlocked*/, int upgradePoints, int requiredPoints) {
    // Cast before dividing, since whole-number division would give 0 below the target: 30 of 40
    // points fill 0.75 of the portrait.
    CharacterFilling->SetFill(static_cast<float>(upgradePoints) / static_cast<float>(requiredPoints));
    CharacterPartsText->Text = std::to_string(upgradePoints) + "/" + std::to_string(requiredPoints);
}

UICharacterBox& UICharacterBox::CreatePrefab(GameObject& parent, int index, Rect rect) {
    const std::string name = "CharacterBox " + std::to_string(index);
    Image& background = UIPrefabs::Picture(parent, name, rect, "");
    background.PreserveAspect = false;
    GameObject& object = background.gameObject();
    auto& box = object.AddComponent<UICharacterBox>();
    box.CharacterBackground = &background;
    // A box 300 high gets a portrait of 160, from 16 down to 176, which leaves the rest for the
    // name. The points, placed at 120 and 56 high, end level with its lower edge.
    const float portrait = rect.Height - 140.0f;
    const Rect picture{0, 16, portrait, portrait};
    box.CharacterShadow = &UIPrefabs::Picture(object, name + " Shadow", picture, "", Anchor::Top);
    box.CharacterFilling = &UIPrefabs::Picture(object, name + " Filling", picture, "", Anchor::Top);
    // The picture fills up from the feet as the points come in.
    box.CharacterFilling->Direction = FillDirection::BottomToTop;
    box.CharacterName = &UIPrefabs::Text(object, name + " Name", Rect{0, -6, rect.Width - 20, 122}, "",
                                         UIStyle::CaptionSize, UIStyle::Text, Anchor::Bottom);
    box.CharacterName->Bold = true;
    box.CharacterName->Wrap = true;
    box.LevelText = &UIPrefabs::Text(object, name + " Level", Rect{12, 12, 80, 48}, "", UIStyle::CaptionSize,
                                     UIStyle::Text);
    box.CharacterPartsText = &UIPrefabs::Text(object, name + " Parts", Rect{0, portrait - 40, 150, 56}, "",
                                              UIStyle::CaptionSize, UIStyle::WhiteText, Anchor::Top);
    box.CharacterPartsText->Bold = true;
    // A dark pill behind the points, so they read over any portrait.
    box.CharacterPartsText->gameObject().AddComponent<Image>(Color::Hex(0x3B2F2A, 200), 28.0f);
    return box;
}
