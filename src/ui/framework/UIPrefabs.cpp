/*
 * Builds interface objects in layers: Node makes the object and its rect, Panel, Picture and Text
 * add one widget to it, and the buttons, cards and rows are put together from those. ModalPanel
 * stacks a dimming screen and a card under one hidden root. The builders return references to what
 * they made, so callers can go on adjusting it, and they keep no state of their own. Colours and
 * sizes come mostly from UIStyle, while spacing is written here as numbers.
 */
#include "ui/framework/UIPrefabs.h"

#include "core/Resources.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/framework/UIStyle.h"

namespace UIPrefabs {

std::string ResourcePicture(int resource) {
    switch (resource) {
    case Gold:
        return "art/icons/gold";
    case Gems:
        return "art/icons/gems";
    case Bolt:
        return "art/icons/bolts";
    case Ticket:
        return "art/icons/tickets";
    default:
        return "";
    }
}

GameObject& Node(GameObject& parent, const std::string& name, Rect rect, Anchor anchor) {
    GameObject& object = parent.world().CreateGameObject(name, &parent);
    object.AddComponent<RectTransform>(rect, anchor);
    return object;
}

Image& Panel(GameObject& parent, const std::string& name, Rect rect, Color color, float cornerRadius,
             Anchor anchor) {
    return Node(parent, name, rect, anchor).AddComponent<Image>(color, cornerRadius);
}

Image& Picture(GameObject& parent, const std::string& name, Rect rect, const std::string& picture,
               Anchor anchor) {
    return Node(parent, name, rect, anchor).AddComponent<Image>(picture);
}

Label& Text(GameObject& parent, const std::string& name, Rect rect, const std::string& text, float fontSize,
            Color color, Anchor anchor) {
    auto& label = Node(parent, name, rect, anchor).AddComponent<Label>(text, fontSize, color);
    // Text made here shrinks to fit its rect, so a long caption gets smaller; TextRow also turns
    // wrapping on for its paragraph.
    label.ShrinkToFit = true;
    return label;
}

Button& TextButton(GameObject& parent, const std::string& name, Rect rect, const std::string& caption,
                   Color color, Anchor anchor, float fontSize) {
    Image& background = Panel(parent, name, rect, color, 32.0f, anchor);
    background.Outline = UIStyle::ActionEdge;
    background.OutlineWidth = 6.0f;
    GameObject& object = background.gameObject();
    auto& button = object.AddComponent<Button>();
    // With Anchor::Stretch the rect holds insets, here 16 at the left and right. A fontSize of 0,
    // the default, falls back to UIStyle::BodySize.
    auto& label = Text(object, name + "Label", Rect{16, 0, 16, 0}, caption,
                       fontSize > 0.0f ? fontSize : UIStyle::BodySize, UIStyle::WhiteText, Anchor::Stretch);
    label.Bold = true;
    return button;
}

Button& CloseButton(GameObject& parent, const std::string& name, Rect rect, Anchor anchor) {
    // Half the width as corner radius makes a square rect round: 100 by 100 gets a radius of 50,
    // and a cross of font size 50. A rect that isn't square gives no circle.
    Image& background = Panel(parent, name, rect, UIStyle::Marker, rect.Width * 0.5f, anchor);
    background.Outline = Color::Hex(0xFFFFFF);
    background.OutlineWidth = 6.0f;
    auto& button = background.gameObject().AddComponent<Button>();
    button.HitPadding = 24.0f;
    button.ClosesPanel = true;
    auto& cross = Text(background.gameObject(), name + "Label", Rect{0, 0, 0, 0}, "\u00D7",
                       rect.Height * 0.5f, UIStyle::WhiteText, Anchor::Stretch);
    cross.Bold = true;
    return button;
}

Button& CardCloseButton(GameObject& card, const std::string& name) {
    // The offsets count from the card's top-right corner, CloseButton's default anchor: -20 goes
    // left and 20 goes down.
    return CloseButton(card, name, Rect{-20, 20, UIStyle::CloseButton, UIStyle::CloseButton});
}

Button& DimScreen(GameObject& parent, const std::string& name) {
    Image& dim = Panel(parent, name, Rect{0, 0, 0, 0}, UIStyle::Dim, 0.0f, Anchor::Stretch);
    dim.RaycastTarget = true;
    auto& button = dim.gameObject().AddComponent<Button>();
    button.ClickSound.clear();
    return button;
}

GameObject& Card(GameObject& parent, const std::string& name, Rect rect, const std::string& title,
                 Anchor anchor) {
    Image& card = Panel(parent, name, rect, UIStyle::Card, UIStyle::PanelRadius, anchor);
    card.Outline = UIStyle::CardBorder;
    card.OutlineWidth = 6.0f;
    // The card takes taps itself, so a tap on an empty part of it doesn't reach a dimming screen
    // behind and count as a tap there.
    card.RaycastTarget = true;
    GameObject& object = card.gameObject();
    // The band copies its width from rect, so the card needs a real width there; the insets of a
    // stretched rect would not do.
    Image& band = Panel(object, name + "Band", Rect{0, 0, rect.Width, UIStyle::TitleBandHeight},
                        UIStyle::TitleBand, UIStyle::PanelRadius);
    // The right inset is wider by the close button's size, which keeps a long title from running
    // under the cross.
    auto& heading = Text(band.gameObject(), name + "Title", Rect{48, 0, 48 + UIStyle::CloseButton, 0}, title,
                         UIStyle::TitleSize, UIStyle::WhiteText, Anchor::Stretch);
    heading.Bold = true;
    return object;
}

Modal ModalPanel(GameObject& parent, const std::string& name, Rect cardRect, const std::string& title) {
    GameObject& root = Node(parent, name, Rect{0, 0, 0, 0}, Anchor::Stretch);
    // Hidden before its children are made, so no part of the panel shows until it is opened.
    root.SetActive(false);
    Button& dim = DimScreen(root, name + "Dim");
    GameObject& card = Card(root, name + "Card", cardRect, title);
    return Modal{root, dim, card};
}

Answers AnswerButtons(GameObject& card, float top, const std::string& noName, const std::string& noCaption,
                      const std::string& yesName, const std::string& yesCaption) {
    // The pair is laid out for a card 960 wide: No covers 48 to 428, a gap of 24 follows, and Yes
    // covers 452 to 912, leaving 48 at the right as at the left. A card of another width needs
    // other numbers.
    Button& no = TextButton(card, noName, Rect{48, top, 380, 168}, noCaption, UIStyle::SecondaryText,
                            Anchor::TopLeft, UIStyle::BodySize);
    Button& yes = TextButton(card, yesName, Rect{452, top, 460, 168}, yesCaption, UIStyle::Action,
                             Anchor::TopLeft, UIStyle::NumberSize);
    return Answers{no, yes};
}

Label& TextRow(GameObject& card, const std::string& name, Rect rect, const std::string& text) {
    Image& row = Panel(card, name + "Row", rect, UIStyle::RowTint, 24.0f);
    // Padding is 32 at the sides and 16 above and below: a row of 800 by 200 holds a label of 736
    // by 168. The rect must be larger than 64 by 32.
    Label& label = Text(row.gameObject(), name, Rect{32, 16, rect.Width - 64, rect.Height - 32}, text,
                        UIStyle::BodySize, UIStyle::Text);
    label.Wrap = true;
    return label;
}

} // namespace UIPrefabs
