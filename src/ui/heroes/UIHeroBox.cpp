/*
 * Draws one hero card and turns taps on it into news for the panel that owns it. The box takes its
 * picture and name from the hero when it is bound, and keeps a pointer to the record for its level
 * and id. A tap goes from the card's button to CardSelected, which answers through OnSelected or
 * OnRefused. The selected and active flags are the state behind the look, and DrawSelection and
 * SetLook bring the widgets in line with them.
 */
#include "ui/heroes/UIHeroBox.h"

#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/heroes/HeroesLook.h"

#include <algorithm>

namespace {

// A greyed-out box dims its picture too, so colour is not the only sign.
constexpr Color PictureShown = Color::Hex(0xFFFFFF);
constexpr Color PictureGreyed = Color::Hex(0xA8A29A, 140);
constexpr Color SelectionColour = Color::Hex(0x1F86B8);

std::string LevelText(const HeroData& hero) {
    return TextFormatter::ToString(hero.CurrentLevel) + "/" + TextFormatter::ToString(hero.MaxLevel);
}

} // namespace

// _data goes back to the box's own record, so HeroId() gives -2 and ShowsHero() turns false.
void UIHeroBox::SetBox() {
    _data = &DefaultHero;
    HeroImage->Sprite = BlankImage;
    Level->Text = "10/10";
    selected = false;
    SetLook(true);
    DrawSelection();
}

// The address of the record is kept, so the hero must stay alive and in place for as long as the
// box shows it.
void UIHeroBox::SetBox(const HeroData& data) {
    _data = &data;
    HeroImage->Sprite = data.HeroImage;
    Level->Text = LevelText(data);
    if (Name != nullptr) {
        Name->Text = data.Name;
    }
    selected = false;
    SetLook(true);
    DrawSelection();
}

void UIHeroBox::RefreshBox() {
    Level->Text = LevelText(*_data);
}

// _data stays as it was, so HeroId() still gives the hero shown before.
void UIHeroBox::ClearBox() {
    HeroImage->Sprite = BlankImage;
}

void UIHeroBox::CardSelected() {
    if (!Selectible) {
        return;
    }
    if (!active) {
        if (OnRefused) {
            OnRefused(_data->ID);
        }
        return;
    }
    // The flip comes before the call, so a handler that clears the selection has the last word.
    selected = !selected;
    DrawSelection();
    if (OnSelected) {
        OnSelected(selected, _data->ID);
    }
}

// Unselect(3) leaves a box with hero 3 alone and clears one with hero 5, without calling
// OnSelected.
void UIHeroBox::Unselect(int id) {
    if (_data->ID != id) {
        selected = false;
        DrawSelection();
    }
}

void UIHeroBox::ActivateCard() {
    SetLook(true);
}

void UIHeroBox::DeactivateCard() {
    SetLook(false);
}

void UIHeroBox::DrawSelection() {
    if (SelectionFrame != nullptr) {
        SelectionFrame->SetActive(selected);
    }
}

// The flag and the colours change together, so a card drawn grey is one that CardSelected will not
// select.
void UIHeroBox::SetLook(bool isActive) {
    active = isActive;
    if (ActiveImage != nullptr) {
        ActiveImage->Tint = isActive ? ActiveColor : InactiveColor;
    }
    HeroImage->Tint = isActive ? PictureShown : PictureGreyed;
    Level->TextColor = isActive ? UIStyle::Text : UIStyle::DisabledText;
}

UIHeroBox& UIHeroBox::CreatePrefab(GameObject& parent, const std::string& name, Rect rect, bool showName) {
    Image& card = UIPrefabs::Panel(parent, name, rect, UIStyle::Card, 24.0f);
    card.Outline = UIStyle::CardBorder;
    card.OutlineWidth = 4.0f;
    GameObject& object = card.gameObject();
    auto& box = object.AddComponent<UIHeroBox>();
    box.ActiveImage = &card;
    box.ActiveColor = UIStyle::Card;
    box.InactiveColor = UIStyle::Disabled;
    box.Selectible = true;
    object.AddComponent<Button>().OnClick.Subscribe([&box] { box.CardSelected(); });

    constexpr float levelHeight = 44.0f;
    // Names of two words may take two lines.
    const float nameHeight = showName ? 72.0f : 0.0f;
    // The picture is a square held to the smaller of the free width and height: a 200 by 184 box
    // without a name gives min(184, 124), so 124.
    const float picture = std::min(rect.Width - 16.0f, rect.Height - 16.0f - levelHeight - nameHeight);
    box.HeroImage =
        &UIPrefabs::Picture(object, name + "Picture", Rect{0, 8, picture, picture}, "", Anchor::Top);
    float y = 8.0f + picture;
    if (showName) {
        box.Name = &UIPrefabs::Text(object, name + "Name", Rect{6, y, rect.Width - 12, nameHeight}, "",
                                    UIStyle::CaptionSize, UIStyle::Text);
        box.Name->Wrap = true;
        y += nameHeight;
    }
    box.Level = &UIPrefabs::Text(object, name + "Level", Rect{6, y, rect.Width - 12, levelHeight}, "10/10",
                                 UIStyle::CaptionSize, UIStyle::Text);
    box.Level->Bold = true;

    Image& frame = UIPrefabs::Panel(object, name + "Frame", Rect{-6, -6, -6, -6}, HeroesLook::OutlineOnly,
                                    28.0f, Anchor::Stretch);
    frame.Outline = SelectionColour;
    frame.OutlineWidth = 10.0f;
    box.SelectionFrame = &frame.gameObject();
    box.SelectionFrame->SetActive(false);
    return box;
}
