#pragma once

#include "engine/Component.h"
#include "engine/platform/IRewardedVideo.h"

#include <functional>

class Button;
class GameObject;
class Label;

// The full-screen advert the desktop build shows in place of a real video: a dark cover that
// takes every tap, a title and a countdown on the frame clock. Its close button ends the advert
// at any time: before the countdown is over the video counts as skipped, after it as finished.
class UIAdvertPanel : public Component {
public:
    static constexpr const char* ObjectName = "AdvertOverlay";

    Label* Title = nullptr;
    Label* Countdown = nullptr;
    Label* Hint = nullptr;
    Button* CloseButton = nullptr;

    // Shows the advert for `seconds`; `onClosed` hears how it ended when the player closes it.
    void Begin(float seconds, std::function<void(ShowResult)> onClosed);
    // Ends the advert now, as its close button does.
    void Close();
    bool Showing() const { return _showing; }
    float SecondsLeft() const { return _secondsLeft; }

    void Update(float deltaTime) override;

    // Builds the hidden advert under the interface canvas.
    static UIAdvertPanel& CreatePrefab(GameObject& canvas);

private:
    void ShowTime();

    std::function<void(ShowResult)> _onClosed;
    float _secondsLeft = 0.0f;
    bool _showing = false;
};
