/*
 * Runs one advert at a time from Begin to Close, with Update counting the time down in between.
 * Reaching zero only changes the texts; the advert stays up until Close, which derives the result
 * from the time left and passes it to the handler given to Begin. The panel can be reused, since
 * Begin sets the handler, time and visibility anew.
 */
#include "ui/platform/UIAdvertPanel.h"

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Color.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/framework/UIPrefabs.h"
#include "ui/framework/UIStyle.h"

#include <cmath>
#include <string>

namespace {
// Darker than a panel's dimming: the advert stands for a whole screen of someone else's app.
constexpr Color Cover = Color::Hex(0x14101E, 250);
} // namespace

void UIAdvertPanel::Begin(float seconds, std::function<void(ShowResult)> onClosed) {
    // Replaces a handler still held without calling it, so a running advert has to be closed
    // first, as AdvertOverlay::Show does.
    _onClosed = std::move(onClosed);
    _secondsLeft = seconds;
    _showing = true;
    gameObject().SetActive(true);
    // Writes the texts now, so they are right before the first Update. A duration of zero reads
    // "Reward earned" straight away.
    ShowTime();
}

void UIAdvertPanel::Close() {
    // Makes a second Close harmless: the handler hears at most one result per Begin.
    if (!_showing) {
        return;
    }
    _showing = false;
    // Exactly zero counts as finished, which Update reaches because it clamps there.
    const ShowResult result = _secondsLeft > 0.0f ? ShowResult::Skipped : ShowResult::Finished;
    gameObject().SetActive(false);
    // Taken first: the handler may begin the next advert.
    auto onClosed = std::move(_onClosed);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly. This must
    // come before the call, or it would wipe the handler of an advert begun inside it.
    _onClosed = nullptr;
    if (onClosed) {
        onClosed(result);
    }
}

void UIAdvertPanel::Update(float deltaTime) {
    if (!_showing || _secondsLeft <= 0.0f) {
        return;
    }
    // With 0.01 s left and a frame of 0.016 s this gives 0 rather than a negative time.
    _secondsLeft = std::max(0.0f, _secondsLeft - deltaTime);
    ShowTime();
}

void UIAdvertPanel::ShowTime() {
    if (_secondsLeft > 0.0f) {
        // Rounded up, so 4.2 s left reads 5 and 0.3 s reads 1; "0 s" never appears while the
        // reward is still out of reach.
        Countdown->Text = "Reward in " + std::to_string(static_cast<int>(std::ceil(_secondsLeft))) + " s";
        Hint->Text = "Closing now skips the reward";
    } else {
        Countdown->Text = "Reward earned";
        Hint->Text = "Close the advert to collect it";
    }
}

UIAdvertPanel& UIAdvertPanel::CreatePrefab(GameObject& canvas) {
    GameObject& root = UIPrefabs::Node(canvas, ObjectName, Rect{0, 0, 0, 0}, Anchor::Stretch);
    // Hidden while it is built; Begin activates it and fills the countdown and hint, which start
    // empty.
    root.SetActive(false);
    auto& panel = root.AddComponent<UIAdvertPanel>();
    // The cover takes every tap, so nothing under the advert can be pressed while it plays.
    Image& cover = UIPrefabs::Panel(root, "AdvertCover", Rect{0, 0, 0, 0}, Cover, 0.0f, Anchor::Stretch);
    cover.RaycastTarget = true;

    Image& screen =
        UIPrefabs::Panel(cover.gameObject(), "AdvertScreen", Rect{0, -80, UIStyle::PanelWidth, 720},
                         UIStyle::SkyTop, UIStyle::PanelRadius, Anchor::Center);
    panel.Title = &UIPrefabs::Text(screen.gameObject(), "AdvertTitle", Rect{0, 200, 860, 160}, "Advert",
                                   120.0f, UIStyle::WhiteText, Anchor::Top);
    panel.Title->Bold = true;
    UIPrefabs::Text(screen.gameObject(), "AdvertCaption", Rect{0, 380, 860, 80}, "A word from our sponsors",
                    UIStyle::BodySize, UIStyle::Text, Anchor::Top);

    // Placed on the cover rather than on the advert's screen, as are the hint and the close
    // button.
    panel.Countdown = &UIPrefabs::Text(cover.gameObject(), "AdvertCountdown", Rect{0, 400, 960, 100}, "",
                                       UIStyle::TitleSize, UIStyle::WhiteText, Anchor::Center);
    panel.Countdown->Bold = true;
    panel.Hint = &UIPrefabs::Text(cover.gameObject(), "AdvertHint", Rect{0, 500, 960, 80}, "",
                                  UIStyle::BodySize, UIStyle::Disabled, Anchor::Center);

    panel.CloseButton = &UIPrefabs::CloseButton(cover.gameObject(), "AdvertClose",
                                                Rect{-UIStyle::Margin, UIStyle::TopInset + UIStyle::Margin,
                                                     UIStyle::CloseButton, UIStyle::CloseButton});
    panel.CloseButton->OnClick.Subscribe([&panel] { panel.Close(); });
    return panel;
}
