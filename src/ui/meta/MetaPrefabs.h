#pragma once

#include "engine/widgets/Color.h"
#include "engine/widgets/Rect.h"
#include "engine/widgets/RectTransform.h"

#include <string>

class Button;
class GameObject;
class Label;
class UIObject;

// Builders and small rules the quests, story, daily rewards, achievements and time skip panels
// share, on top of the interface-wide ones in UIPrefabs.
namespace MetaPrefabs {

// A main-action button with a picture at its left and a caption beside it (a price, an amount):
// the caption is the label `name` + "Label", the picture `name` + "Icon".
Button& IconButton(GameObject& parent, const std::string& name, Rect rect, const std::string& picture,
                   const std::string& caption, Color color, Anchor anchor = Anchor::TopLeft);
// The caption label of a button made by IconButton or UIPrefabs::TextButton.
Label& ButtonLabel(Button& button);

// The usual opening of a panel: nothing while another panel is registered; otherwise shows it and
// registers it. True when it opened.
bool OpenModal(UIObject& panel);
// The usual closing: clears the register when it holds this panel, and hides it.
void CloseModal(UIObject& panel);

} // namespace MetaPrefabs
