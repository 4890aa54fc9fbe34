#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

#include <array>
#include <cstdint>
#include <string_view>

class Button;
class GameObject;
class ScrollList;
class SceneTappable;
class World;

enum class Key { Up, Down, Left, Right, Escape, Enter, Space };
inline constexpr int KeyCount = 7;

enum class SwipeDirection { Up, Down, Left, Right };

// A drag that began on the scene, reported when the finger lifts. Up means the finger moved up
// the screen. Lengths are canvas units (the canvas is 1920 high).
struct Swipe {
    SwipeDirection Direction = SwipeDirection::Up;
    float Length = 0.0f;
    float DeltaX = 0.0f;
    float DeltaY = 0.0f;
};

// The player's touches and keys, on the object named "Input". The platform layer feeds it
// between frames, pointer positions in canvas coordinates; the interface takes a touch first
// (the topmost button, scroll list or tap-blocking image under it, in drawing order), and only
// a touch that no widget took reaches the scene: a tap raises the tappable under it, a drag
// becomes a swipe for the camera. Tests drive it the same way, or press buttons by name.
class Input : public Component {
public:
    static constexpr const char* ObjectName = "Input";
    // How far a touch may wander before it counts as a drag rather than a tap.
    static constexpr float DragThreshold = 24.0f;

    // --- Fed by the platform layer ---
    void PointerDown(float x, float y);
    void PointerMove(float x, float y);
    void PointerUp(float x, float y);
    // The touch was taken away (focus lost): no click, no tap, no swipe.
    void PointerCancel();
    void KeyDown(Key key);
    void KeyUp(Key key);

    // --- Queries for scripts during a frame ("this frame": since the previous frame ended) ---
    bool GetKey(Key key) const { return _keys[static_cast<std::size_t>(key)].Held; }
    bool GetKeyDown(Key key) const;
    bool PointerHeld() const { return _press.Active; }
    float PointerX() const { return _pointerX; }
    float PointerY() const { return _pointerY; }
    bool PointerDownThisFrame() const;
    bool PointerUpThisFrame() const;
    // The current touch began on an interface widget.
    bool PointerOverInterface() const { return _press.Active && _press.OnInterface; }

    Event<const Swipe&> OnSwipe;

    // --- Hit tests (canvas coordinates) ---
    // The topmost interface object that takes touches at the point, or nullptr.
    GameObject* InterfaceObjectAt(float x, float y) const;
    // The button that a touch at the point would press (the taker or its nearest ancestor).
    Button* ButtonAt(float x, float y) const;
    // The scene object a tap at the point would reach, ignoring the interface.
    SceneTappable* TappableAt(float x, float y) const;

    // The close button of the window and the game's own quit control both ask the platform
    // layer to end the game here; it saves on the way out as on a loss of focus.
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    // --- For tests and scripted play ---
    // A touch down and up at one point.
    void Tap(float x, float y);
    // A touch moved from one point to another in `steps` moves, then lifted.
    void Drag(float fromX, float fromY, float toX, float toY, int steps = 4);
    // The input object of the world, or nullptr.
    static Input* Find(const World& world);
    // Clicks the button on the first object of that name (under `root` for the second form),
    // as a player would: only when the object is shown and the button interactable. False, with
    // the reason in the log, otherwise.
    static bool PressButton(World& world, std::string_view name);
    static bool PressButton(GameObject& root, std::string_view name);
    // Taps the centre of the named object's drawn rect through the hit test: true only when the
    // touch reached that object's button (nothing covered it).
    static bool TapButton(World& world, std::string_view name);
    // Taps the scene object of that name where the camera shows it: true when its tappable took it.
    static bool TapSceneObject(World& world, std::string_view name);

private:
    struct KeyState {
        bool Held = false;
        std::uint64_t DownFrame = UINT64_MAX;
    };
    struct Press {
        bool Active = false;
        bool OnInterface = false;
        bool Dragging = false;
        Button* PressedButton = nullptr;
        ScrollList* List = nullptr;
        float StartX = 0.0f;
        float StartY = 0.0f;
        float LastX = 0.0f;
        float LastY = 0.0f;
    };

    std::uint64_t Frame() const;
    void ReleasePressedLook();

    std::array<KeyState, KeyCount> _keys{};
    Press _press;
    float _pointerX = 0.0f;
    float _pointerY = 0.0f;
    std::uint64_t _downFrame = UINT64_MAX;
    std::uint64_t _upFrame = UINT64_MAX;
    bool _quitRequested = false;
};
