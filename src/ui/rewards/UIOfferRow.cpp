/*
 * Builds the shared row and icon button, and sets the state of a video button. Create and
 * IconButton compute their layout from the rectangle they are given and name their children after
 * the row or button, so that callers can find them later. The functions keep no state between
 * calls.
 */
#include "ui/rewards/UIOfferRow.h"

#include "core/TextFormatter.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"
#include "ui/framework/UIVideosController.h"

namespace UIOfferRow {

Row Create(GameObject& parent, const std::string& name, Rect rect, const std::string& picture,
           const std::string& title, const std::string& detail, float buttonsWidth) {
    Image& row = UIPrefabs::Panel(parent, name, rect, UIStyle::RowTint, 32.0f);
    GameObject& object = row.gameObject();
    // The picture is a square with 16 free above and below. In a row 208 high it is 176 wide and
    // ends at 192, and the text starts at 216.
    const float pictureSize = rect.Height - 32.0f;
    Image& image =
        UIPrefabs::Picture(object, name + "Image", Rect{16, 16, pictureSize, pictureSize}, picture);
    const float textX = pictureSize + 40.0f;
    // The text gets what the picture and buttons leave, less 16. A buttonsWidth that is too small
    // lets the text run under the buttons.
    const float textWidth = rect.Width - textX - buttonsWidth - 16.0f;
    Label& heading = UIPrefabs::Text(object, name + "Title", Rect{textX, 24, textWidth, 64}, title,
                                     UIStyle::BodySize, UIStyle::Text);
    heading.Bold = true;
    heading.Align = TextAlign::Left;
    Label& line = UIPrefabs::Text(object, name + "Detail", Rect{textX, 92, textWidth, rect.Height - 116},
                                  detail, UIStyle::CaptionSize, UIStyle::SecondaryText);
    line.Align = TextAlign::Left;
    line.Wrap = true;
    // Row holds references to widgets under parent and owns none of them, so it must not be used
    // after they are gone.
    return Row{object, image, heading, line};
}

Button& IconButton(GameObject& parent, const std::string& name, Rect rect, const std::string& icon,
                   const std::string& caption, Color color) {
    Button& button =
        UIPrefabs::TextButton(parent, name, rect, caption, color, Anchor::TopLeft, UIStyle::NumberSize);
    GameObject& object = button.gameObject();
    // The lower edge in a darker shade of the button's own colour.
    object.GetComponent<Image>()->Outline =
        Color{static_cast<std::uint8_t>(color.R * 3 / 4), static_cast<std::uint8_t>(color.G * 3 / 4),
              static_cast<std::uint8_t>(color.B * 3 / 4), 255};
    constexpr float IconSize = 64.0f;
    UIPrefabs::Picture(object, name + "Icon", Rect{20, (rect.Height - IconSize) * 0.5f, IconSize, IconSize},
                       icon);
    // The caption fills the room right of the picture.
    if (GameObject* label = object.FindChild(name + "Label")) {
        // The icon starts at 20 and is 64 wide, so the caption begins at 84.
        label->GetComponent<RectTransform>()->Local.X = 20.0f + IconSize;
    }
    return button;
}

void DrawVideoOffer(VideoRewardType type, Button& button, Label& timerText) {
    const UIVideosController& videos = *UIVideosController::Instance;
    // Both branches set the text and the button, so a repeated call leaves nothing behind from the
    // previous state.
    if (videos.CanWatchRewardedVideo(type)) {
        timerText.Text = "AD";
        button.Interactable = true;
    } else {
        timerText.Text = TextFormatter::ToTime(videos.TimeRequiredForRewardedVideo(type), false);
        button.Interactable = false;
    }
}

} // namespace UIOfferRow
