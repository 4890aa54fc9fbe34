#pragma once

#include "engine/widgets/Color.h"
#include "engine/widgets/Rect.h"
#include "engine/widgets/RectTransform.h"

#include <string>

class Button;
class GameObject;
class Image;
class Label;

// Small builders the panels' prefab code shares, so every panel follows the style sheet. Each
// makes a named object under `parent` with a rect and the widgets it names.
namespace UIPrefabs {

// An object with only a rect (a group).
GameObject& Node(GameObject& parent, const std::string& name, Rect rect, Anchor anchor = Anchor::TopLeft);
// A flat rounded rectangle (or a picture, when one is given).
Image& Panel(GameObject& parent, const std::string& name, Rect rect, Color color, float cornerRadius = 0.0f,
             Anchor anchor = Anchor::TopLeft);
Image& Picture(GameObject& parent, const std::string& name, Rect rect, const std::string& picture,
               Anchor anchor = Anchor::TopLeft);
Label& Text(GameObject& parent, const std::string& name, Rect rect, const std::string& text, float fontSize,
            Color color, Anchor anchor = Anchor::TopLeft);
// A rounded button with a centred caption on a child named `name` + "Label"; the main action's
// green by default. Its rect should be at least the touch target.
Button& TextButton(GameObject& parent, const std::string& name, Rect rect, const std::string& caption,
                   Color color, Anchor anchor = Anchor::TopLeft, float fontSize = 0.0f);
// A round red close button with a cross, its hit area larger than its drawing.
Button& CloseButton(GameObject& parent, const std::string& name, Rect rect, Anchor anchor = Anchor::TopRight);
// The close cross of a panel card, at its top right in the title band.
Button& CardCloseButton(GameObject& card, const std::string& name);
// A full-canvas dimming screen that takes taps (a button, so a tap on it can close what it dims).
Button& DimScreen(GameObject& parent, const std::string& name);
// A panel card: the cream card with its border, a coloured title band with the title (a label
// named `name` + "Title"). Returns the card; content goes under it below the band.
GameObject& Card(GameObject& parent, const std::string& name, Rect rect, const std::string& title,
                 Anchor anchor = Anchor::Center);

// The pieces of a modal panel.
struct Modal {
    GameObject& Root;
    Button& Dim;
    GameObject& Card;
};
// A modal panel: a full-canvas root named `name`, hidden until opened, holding the dimming screen
// (`name` + "Dim") and the card (`name` + "Card") with its title. The panel's component goes on
// the root.
Modal ModalPanel(GameObject& parent, const std::string& name, Rect cardRect, const std::string& title);
// The two answers at the bottom of a question's card, `top` from its top: the grey one that
// declines on the left, the green one that goes ahead on the right.
struct Answers {
    Button& No;
    Button& Yes;
};
Answers AnswerButtons(GameObject& card, float top, const std::string& noName, const std::string& noCaption,
                      const std::string& yesName, const std::string& yesCaption);
// A tinted row on a card with a wrapped paragraph in it: the row is `name` + "Row", the label
// `name`.
Label& TextRow(GameObject& card, const std::string& name, Rect rect, const std::string& text);
// The icon of a resource kind (gold, gems, bolts, tickets); empty for an unknown kind.
std::string ResourcePicture(int resource);

} // namespace UIPrefabs
