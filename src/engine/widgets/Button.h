#pragma once

#include "engine/Event.h"
#include "engine/widgets/Color.h"
#include "engine/widgets/ComponentRegistry.h"

#include <string>

// A pressable area: its object's rect (grown by HitPadding) takes taps. A tap that goes down and
// up on it raises OnClick while it is interactable and shown. While held it reports Pressed (drawn
// shrunk to 95 %); when not interactable its image and the labels under it are drawn greyed.
class Button : public RegisteredComponent<Button> {
public:
    bool Interactable = true;
    // Extra hit area around the drawing on every side, in canvas units (small close buttons).
    float HitPadding = 0.0f;
    Color DisabledColor = Color::Hex(0xC8C2B8);
    Color DisabledTextColor = Color::Hex(0x8A8378);
    // An asset name of a sound played on each click; empty for none.
    std::string ClickSound = "audio/click";
    // A panel's close button: the back key presses the topmost one a tap could reach.
    bool ClosesPanel = false;

    Event<> OnClick;

    bool IsPressed() const { return _pressed; }
    void SetPressed(bool pressed) { _pressed = pressed; }
    // Raises OnClick when the button is interactable and its object active; false otherwise.
    bool Click();
    // Click count since creation: lets the audio backend play the click sound once per click.
    int ClickCount() const { return _clickCount; }

    void OnDisable() override {
        _pressed = false;
        RegisteredComponent<Button>::OnDisable();
    }

private:
    bool _pressed = false;
    int _clickCount = 0;
};
