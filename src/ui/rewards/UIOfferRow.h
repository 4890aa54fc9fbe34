#pragma once

#include "engine/widgets/Color.h"
#include "engine/widgets/Rect.h"
#include "rewards/VideoRewardType.h"

#include <string>

class Button;
class GameObject;
class Image;
class Label;

// The rows the chest and shop panels sell from: a tinted row with a picture, a title and a line
// under it, and buttons on its right; and the countdown of a rewarded video on its button.
namespace UIOfferRow {

struct Row {
    GameObject& Object;
    Image& Picture;
    Label& Title;
    Label& Detail;
};

// A row named `name` with its picture (`name` + "Image"), title (`name` + "Title") and detail
// line (`name` + "Detail"); the text column leaves `buttonsWidth` free on the right.
Row Create(GameObject& parent, const std::string& name, Rect rect, const std::string& picture,
           const std::string& title, const std::string& detail, float buttonsWidth);
// A button with a small picture before its caption (a gem before a price). The caption is the
// label `name` + "Label".
Button& IconButton(GameObject& parent, const std::string& name, Rect rect, const std::string& icon,
                   const std::string& caption, Color color);
// "AD" and the button enabled while the video of that kind may be watched; otherwise the time
// still to wait and the button disabled.
void DrawVideoOffer(VideoRewardType type, Button& button, Label& timerText);

} // namespace UIOfferRow
