/*
 * Turns pointer and key events into button clicks, list scrolling, scene taps and swipes.
 * PointerDown decides what a press belongs to and stores it in _press; PointerMove turns it into a
 * drag once it has gone far enough, and PointerUp acts on the outcome. Interface objects come
 * before the scene: a press that begins on one does not tap or swipe the scene. Tap and Drag
 * replay the same three steps, so TapButton and TapSceneObject follow the path of a real finger,
 * while PressButton clicks the button directly.
 */
#include "engine/Input.h"

#include "engine/GameObject.h"
#include "engine/PictureShapes.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/SceneBounds.h"
#include "engine/widgets/SceneSprite.h"
#include "engine/widgets/SceneTappable.h"
#include "engine/widgets/SceneTransform.h"
#include "engine/widgets/ScrollList.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// An object that fails this lets the touch through to whatever lies beneath it.
bool TakesTouches(const GameObject& object) {
    if (object.GetComponent<Button>() != nullptr || object.GetComponent<ScrollList>() != nullptr) {
        return true;
    }
    const auto* image = object.GetComponent<Image>();
    return image != nullptr && image->RaycastTarget;
}

Rect HitRect(const GameObject& object, const RectTransform& rect) {
    const Rect drawn = rect.CanvasRect();
    const auto* button = object.GetComponent<Button>();
    return button != nullptr ? drawn.Inflated(button->HitPadding) : drawn;
}

// Walks the tree in drawing order; the last object hit is the topmost. Scroll lists clip what
// lies under them.
void HitWalk(GameObject& object, float x, float y, std::optional<Rect> clip, GameObject*& hit) {
    // Leaves out the whole subtree, since children of an inactive object are inactive too.
    if (!object.ActiveSelf()) {
        return;
    }
    const auto* rect = object.GetComponent<RectTransform>();
    // The clip is tested apart from the hit rect, so a button's padding does not reach outside the
    // list that holds it.
    if (rect != nullptr && TakesTouches(object) && (!clip || clip->Contains(x, y)) &&
        HitRect(object, *rect).Contains(x, y)) {
        hit = &object;
    }
    // Done after the list's own test, so its viewport limits only what is under it. The clip is
    // passed by value and siblings of the list keep the wider one.
    if (rect != nullptr && object.GetComponent<ScrollList>() != nullptr) {
        const Rect viewport = rect->CanvasRect();
        if (!clip) {
            clip = viewport;
        } else {
            const float left = std::max(clip->X, viewport.X);
            const float top = std::max(clip->Y, viewport.Y);
            // The overlap of both viewports: spans 0 to 100 and 80 to 200 leave 80 to 100. Without
            // overlap the size would be negative and is held at 0.
            clip = Rect{left, top, std::max(0.0f, std::min(clip->Right(), viewport.Right()) - left),
                        std::max(0.0f, std::min(clip->Bottom(), viewport.Bottom()) - top)};
        }
    }
    for (GameObject* child : object.Children()) {
        HitWalk(*child, x, y, clip, hit);
    }
}

// Starts at the object itself, so a touch on an image inside a button finds that button. A null
// object gives null.
template <class T> T* NearestUp(GameObject* object) {
    for (GameObject* node = object; node != nullptr; node = node->Parent()) {
        if (auto* component = node->GetComponent<T>()) {
            return component;
        }
    }
    return nullptr;
}

// One drawn piece of a tappable's area, with where it lies in the drawing order.
struct TapPiece {
    Rect Area;
    bool Standing = true;
    float Z = 0.0f;
    // The picture drawn in the area, when the area is a sprite's.
    const SceneSprite* Sprite = nullptr;
};

// The point lies on what the piece draws: inside its rect and, when the picture's shape is
// known, on an opaque part of it (standing pictures are fitted into their rect on its foot).
bool Covers(const TapPiece& piece, float x, float y) {
    if (!piece.Area.Contains(x, y)) {
        return false;
    }
    // Without a known shape the whole rect counts as covered.
    if (piece.Sprite == nullptr || !PictureShapes::Has(piece.Sprite->Sprite)) {
        return true;
    }
    Rect box = piece.Area;
    if (piece.Standing) {
        const float aspect = PictureShapes::Aspect(piece.Sprite->Sprite);
        // The largest size of the picture's proportions that fits. In a 100 by 100 box, aspect 2
        // gives 100 by 50 resting on the bottom edge, and aspect 0.5 gives 50 by 100 with 25 free
        // on either side.
        const float width = std::min(box.Width, box.Height * aspect);
        const float height = width / aspect;
        box = Rect{box.X + (box.Width - width) * 0.5f, box.Bottom() - height, width, height};
    }
    // The point is given as fractions of the picture, so its middle is 0.5, 0.5 whatever size it
    // is drawn at.
    return PictureShapes::OpaqueAt(piece.Sprite->Sprite, (x - box.X) / box.Width, (y - box.Y) / box.Height);
}

// Takes the first source that applies: the sprites drawn by the Shape objects, the tappable's own
// sprite, or a standing box of its Width and Height.
std::vector<TapPiece> TapPieces(const Camera& camera, const SceneTappable& tappable) {
    std::vector<TapPiece> pieces;
    if (!tappable.Shape.empty()) {
        for (const GameObject* shape : tappable.Shape) {
            for (const SceneSprite* sprite : DrawnSprites(*shape)) {
                pieces.push_back(TapPiece{camera.SpriteRect(*sprite), !sprite->Flat,
                                          ScenePosition(sprite->gameObject()).Z, sprite});
            }
        }
        // Returns even when the shapes draw nothing at the moment; the tappable then has no area
        // and cannot be hit.
        return pieces;
    }
    const float z = ScenePosition(tappable.gameObject()).Z;
    if (const auto* sprite = tappable.gameObject().GetComponent<SceneSprite>()) {
        pieces.push_back(TapPiece{camera.SpriteRect(*sprite), !sprite->Flat, z, sprite});
        return pieces;
    }
    // No sprite is set, so Covers accepts any point in the box.
    pieces.push_back(TapPiece{
        camera.StandingRect(ScenePosition(tappable.gameObject()), tappable.Width, tappable.Height), true, z});
    return pieces;
}

// Drawing order: flat before standing, far before near; what is drawn later lies on top.
bool DrawnOver(const TapPiece& piece, const TapPiece& other) {
    if (piece.Standing != other.Standing) {
        return piece.Standing;
    }
    // A smaller Z is nearer. On equal Z the piece asked about wins, so in TappableAt the later one
    // ends on top.
    return piece.Z <= other.Z;
}

} // namespace

std::uint64_t Input::Frame() const {
    return world().FrameCount();
}

bool Input::GetKeyDown(Key key) const {
    // Comparing frame numbers makes the answer hold for the whole frame and lapse with the next,
    // with nothing to reset.
    return _keys[static_cast<std::size_t>(key)].DownFrame == Frame();
}

bool Input::PointerDownThisFrame() const {
    return _downFrame == Frame();
}

bool Input::PointerUpThisFrame() const {
    return _upFrame == Frame();
}

void Input::KeyDown(Key key) {
    KeyState& state = _keys[static_cast<std::size_t>(key)];
    // Repeated KeyDown calls for a key that is still held do not count as new presses.
    if (!state.Held) {
        state.DownFrame = Frame();
    }
    state.Held = true;
}

void Input::KeyUp(Key key) {
    _keys[static_cast<std::size_t>(key)].Held = false;
}

GameObject* Input::InterfaceObjectAt(float x, float y) const {
    auto* canvas = world().FindObjectOfType<Canvas>();
    if (canvas == nullptr) {
        return nullptr;
    }
    GameObject* hit = nullptr;
    HitWalk(canvas->gameObject(), x, y, std::nullopt, hit);
    return hit;
}

Button* Input::ButtonAt(float x, float y) const {
    return NearestUp<Button>(InterfaceObjectAt(x, y));
}

SceneTappable* Input::TappableAt(float x, float y) const {
    const Camera* camera = Camera::Main(world());
    if (camera == nullptr) {
        return nullptr;
    }
    SceneTappable* best = nullptr;
    TapPiece top;
    for (SceneTappable* tappable : ComponentRegistry<SceneTappable>::InWorld(world())) {
        for (const TapPiece& piece : TapPieces(*camera, *tappable)) {
            // The best piece so far is compared across all tappables, so one tappable can win by a
            // single piece that lies in front.
            if (Covers(piece, x, y) && (best == nullptr || DrawnOver(piece, top))) {
                best = tappable;
                top = piece;
            }
        }
    }
    return best;
}

void Input::PointerDown(float x, float y) {
    // A second press without a release drops the first one, so its button does not keep the
    // pressed look.
    if (_press.Active) {
        PointerCancel();
    }
    _pointerX = x;
    _pointerY = y;
    _downFrame = Frame();
    _press = Press{};
    _press.Active = true;
    _press.StartX = _press.LastX = x;
    _press.StartY = _press.LastY = y;
    GameObject* target = InterfaceObjectAt(x, y);
    _press.OnInterface = target != nullptr;
    if (target == nullptr) {
        return;
    }
    // List and button are both remembered, because only the later movement tells whether this is a
    // scroll or a click.
    _press.List = NearestUp<ScrollList>(target);
    Button* button = NearestUp<Button>(target);
    // A disabled button is not pressed, but OnInterface is already set, so the touch does not fall
    // through to the scene.
    if (button != nullptr && button->Interactable) {
        _press.PressedButton = button;
        button->SetPressed(true);
    }
}

void Input::ReleasePressedLook() {
    // The button may have gone since the press began, so the registry is asked before the pointer
    // is used. The same guard stands before the other uses of remembered components.
    if (_press.PressedButton != nullptr && ComponentRegistry<Button>::Contains(_press.PressedButton)) {
        _press.PressedButton->SetPressed(false);
    }
}

void Input::PointerMove(float x, float y) {
    _pointerX = x;
    _pointerY = y;
    if (!_press.Active) {
        return;
    }
    // Measured from the start of the press, not from the last move. Once set, Dragging stays set
    // even if the finger returns.
    if (!_press.Dragging && std::hypot(x - _press.StartX, y - _press.StartY) > DragThreshold) {
        _press.Dragging = true;
        // A drag inside a list scrolls it rather than pressing the button it began on.
        if (_press.List != nullptr) {
            ReleasePressedLook();
            _press.PressedButton = nullptr;
        }
    }
    if (_press.Dragging && _press.List != nullptr && ComponentRegistry<ScrollList>::Contains(_press.List)) {
        // LastY follows the moves made before the threshold too, so the list scrolls by the latest
        // move and does not jump to make up for the earlier ones.
        _press.List->DragBy(y - _press.LastY);
    }
    if (_press.PressedButton != nullptr && ComponentRegistry<Button>::Contains(_press.PressedButton)) {
        // Sliding off the button takes the pressed look away and sliding back restores it; the
        // button itself stays remembered.
        _press.PressedButton->SetPressed(ButtonAt(x, y) == _press.PressedButton);
    }
    _press.LastX = x;
    _press.LastY = y;
}

void Input::PointerUp(float x, float y) {
    if (!_press.Active) {
        return;
    }
    // The release point is handled as a last move, so a jump straight from press to a far release
    // still counts as a drag.
    PointerMove(x, y);
    _upFrame = Frame();
    const Press press = _press;
    ReleasePressedLook();
    // Cleared before any handler runs, so a handler that sends input of its own meets no leftover
    // press. The copy above carries the decision on.
    _press = Press{};
    if (press.OnInterface) {
        // The button must still be live, interactable and under the finger.
        if (press.PressedButton != nullptr && ComponentRegistry<Button>::Contains(press.PressedButton) &&
            ButtonAt(x, y) == press.PressedButton) {
            press.PressedButton->Click();
        }
        return;
    }
    if (!press.Dragging) {
        if (SceneTappable* tappable = TappableAt(x, y)) {
            tappable->OnTap.Raise();
        }
        // The press ends here even when nothing was hit; a swipe needs a drag.
        return;
    }
    Swipe swipe;
    swipe.DeltaX = x - press.StartX;
    swipe.DeltaY = y - press.StartY;
    swipe.Length = std::hypot(swipe.DeltaX, swipe.DeltaY);
    // The longer axis gives the direction, and a tie goes to the vertical one: -40, 10 is Left,
    // while 30, -30 is Up, since y grows downwards.
    if (std::fabs(swipe.DeltaX) > std::fabs(swipe.DeltaY)) {
        swipe.Direction = swipe.DeltaX < 0.0f ? SwipeDirection::Left : SwipeDirection::Right;
    } else {
        swipe.Direction = swipe.DeltaY < 0.0f ? SwipeDirection::Up : SwipeDirection::Down;
    }
    OnSwipe.Raise(swipe);
}

void Input::PointerCancel() {
    ReleasePressedLook();
    // The release frame is set only for a press that was under way. No click, tap or swipe is
    // raised.
    if (_press.Active) {
        _upFrame = Frame();
    }
    _press = Press{};
}

void Input::Tap(float x, float y) {
    PointerDown(x, y);
    PointerUp(x, y);
}

void Input::Drag(float fromX, float fromY, float toX, float toY, int steps) {
    PointerDown(fromX, fromY);
    // At least one step, which also avoids a division by zero. From 0 to 100 in 4 steps the
    // pointer visits 25, 50, 75 and 100.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        PointerMove(fromX + (toX - fromX) * t, fromY + (toY - fromY) * t);
    }
    PointerUp(toX, toY);
}

Input* Input::Find(const World& world) {
    return world.FindObjectOfType<Input>();
}

namespace {

// Clicks without looking at position or at what covers the button. Each refusal is logged with its
// reason, in the order from missing object to disabled button.
bool PressFound(GameObject* object, std::string_view name) {
    const std::string what = "cannot press \"" + std::string(name) + "\": ";
    if (object == nullptr) {
        Services::Logger().Warning(what + "no such object");
        return false;
    }
    auto* button = object->GetComponent<Button>();
    if (button == nullptr) {
        Services::Logger().Warning(what + "it has no button");
        return false;
    }
    if (!object->ActiveInHierarchy()) {
        Services::Logger().Warning(what + "it is hidden");
        return false;
    }
    if (!button->Interactable) {
        Services::Logger().Warning(what + "it is disabled");
        return false;
    }
    return button->Click();
}

} // namespace

bool Input::PressButton(World& world, std::string_view name) {
    return PressFound(world.Find(name), name);
}

bool Input::PressButton(GameObject& root, std::string_view name) {
    // FindChild looks only below the root, so the root's own name is compared first.
    return PressFound(root.Name() == name ? &root : root.FindChild(std::string(name)), name);
}

bool Input::TapButton(World& world, std::string_view name) {
    Input* input = Find(world);
    GameObject* object = world.Find(name);
    if (input == nullptr || object == nullptr || !object->ActiveInHierarchy()) {
        return false;
    }
    auto* button = object->GetComponent<Button>();
    auto* rect = object->GetComponent<RectTransform>();
    if (button == nullptr || rect == nullptr) {
        return false;
    }
    const Rect drawn = rect->CanvasRect();
    // Something drawn over the button's centre, or a list that clips it, makes the tap fail here
    // before any event is sent.
    if (input->ButtonAt(drawn.CenterX(), drawn.CenterY()) != button) {
        return false;
    }
    const int clicks = button->ClickCount();
    input->Tap(drawn.CenterX(), drawn.CenterY());
    // The count grows only if the button took the click, so a disabled button gives false.
    return button->ClickCount() > clicks;
}

bool Input::TapSceneObject(World& world, std::string_view name) {
    Input* input = Find(world);
    GameObject* object = world.Find(name);
    const Camera* camera = Camera::Main(world);
    if (input == nullptr || object == nullptr || camera == nullptr || !object->ActiveInHierarchy()) {
        return false;
    }
    auto* tappable = object->GetComponent<SceneTappable>();
    if (tappable == nullptr || !ComponentRegistry<SceneTappable>::Contains(tappable)) {
        return false;
    }
    const std::vector<TapPiece> pieces = TapPieces(*camera, *tappable);
    if (pieces.empty()) {
        return false;
    }
    // The middle of the largest piece: the body of the building, not its marker.
    const TapPiece& largest =
        *std::max_element(pieces.begin(), pieces.end(), [](const TapPiece& a, const TapPiece& b) {
            return a.Area.Width * a.Area.Height < b.Area.Width * b.Area.Height;
        });
    const float x = largest.Area.CenterX();
    const float y = largest.Area.CenterY();
    // The tap must reach this tappable: neither an interface object nor another tappable may lie
    // on top at that point, and the point must be on an opaque part where the shape is known.
    if (input->InterfaceObjectAt(x, y) != nullptr || input->TappableAt(x, y) != tappable) {
        return false;
    }
    bool tapped = false;
    // A temporary handler, run after those already subscribed, shows whether the tap really raised
    // the event. It refers to a local variable, so it is removed before returning.
    const auto token = tappable->OnTap.Subscribe([&tapped] { tapped = true; });
    input->Tap(x, y);
    tappable->OnTap.Unsubscribe(token);
    return tapped;
}
