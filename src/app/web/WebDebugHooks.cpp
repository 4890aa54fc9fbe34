#include "app/web/WebDebugHooks.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/sdl/GameWindow.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/SceneBounds.h"
#include "engine/widgets/SceneSprite.h"
#include "engine/widgets/SceneTappable.h"
#include "engine/widgets/SceneTransform.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

World* AttachedWorld = nullptr;
const GameWindow* AttachedWindow = nullptr;

struct CanvasPoint {
    float X = 0.0f;
    float Y = 0.0f;
};

// The middle of a button, when a tap there reaches it.
std::optional<CanvasPoint> ButtonPoint(const Input& input, GameObject& object) {
    auto* button = object.GetComponent<Button>();
    auto* rect = object.GetComponent<RectTransform>();
    if (button == nullptr || rect == nullptr) {
        return std::nullopt;
    }
    const Rect drawn = rect->CanvasRect();
    if (input.ButtonAt(drawn.CenterX(), drawn.CenterY()) != button) {
        return std::nullopt;
    }
    return CanvasPoint{drawn.CenterX(), drawn.CenterY()};
}

// A finger's width, in window pixels, around a tap point that must reach the same object.
constexpr int FingerMargin = 3;

// Whether a tap at the canvas point reaches the tappable with no interface in the way, once the
// page rounds it to a whole pixel, and at the pixels a finger's width around that one.
bool LandsOn(const Input& input, const SceneTappable& tappable, CanvasPoint point) {
    float x = 0.0f;
    float y = 0.0f;
    AttachedWindow->CanvasToWindow(point.X, point.Y, x, y);
    const int pixelX = static_cast<int>(std::lround(x));
    const int pixelY = static_cast<int>(std::lround(y));
    const int offsets[][2] = {
        {0, 0}, {-FingerMargin, 0}, {FingerMargin, 0}, {0, -FingerMargin}, {0, FingerMargin}};
    for (const auto& offset : offsets) {
        float canvasX = 0.0f;
        float canvasY = 0.0f;
        AttachedWindow->WindowToCanvas(pixelX + offset[0], pixelY + offset[1], canvasX, canvasY);
        if (input.InterfaceObjectAt(canvasX, canvasY) != nullptr ||
            input.TappableAt(canvasX, canvasY) != &tappable) {
            return false;
        }
    }
    return true;
}

bool InsideAny(const std::vector<Rect>& rects, float x, float y) {
    return std::any_of(rects.begin(), rects.end(), [x, y](const Rect& rect) { return rect.Contains(x, y); });
}

// Points over the rect on a grid, the middle first.
std::vector<CanvasPoint> Candidates(const Rect& rect) {
    constexpr int Steps = 9;
    std::vector<CanvasPoint> points;
    for (int row = 0; row < Steps; ++row) {
        for (int column = 0; column < Steps; ++column) {
            points.push_back(CanvasPoint{rect.X + rect.Width * (0.1f + 0.8f * column / (Steps - 1)),
                                         rect.Y + rect.Height * (0.1f + 0.8f * row / (Steps - 1))});
        }
    }
    std::stable_sort(points.begin(), points.end(), [&rect](const CanvasPoint& a, const CanvasPoint& b) {
        const auto distance = [&rect](const CanvasPoint& p) {
            return std::hypot(p.X - rect.CenterX(), p.Y - rect.CenterY());
        };
        return distance(a) < distance(b);
    });
    return points;
}

// A point of a scene object where the camera shows it and a tap lands on it for sure: well inside
// its largest drawn picture (the building, not the marker bobbing over it), where no other of its
// pictures lies, and where the input's own hit test finds it once rounded to a whole pixel. An
// object that draws nothing is tapped on its standing tap area.
std::optional<CanvasPoint> ScenePoint(const World& world, const Input& input, GameObject& object) {
    const auto* tappable = object.GetComponent<SceneTappable>();
    const Camera* camera = Camera::Main(world);
    if (tappable == nullptr || camera == nullptr) {
        return std::nullopt;
    }
    // What takes the object's taps: its shape's pictures when it names them, else its own.
    std::vector<const SceneSprite*> shape;
    for (const GameObject* part : tappable->Shape) {
        const auto sprites = DrawnSprites(*part);
        shape.insert(shape.end(), sprites.begin(), sprites.end());
    }
    const std::vector<const SceneSprite*> all = DrawnSprites(object);
    if (tappable->Shape.empty()) {
        shape = all;
    }
    const auto largest =
        std::max_element(shape.begin(), shape.end(), [](const SceneSprite* a, const SceneSprite* b) {
            return a->Width * a->Height < b->Width * b->Height;
        });
    const Rect target = largest != shape.end()
                            ? camera->SpriteRect(**largest)
                            : camera->StandingRect(ScenePosition(object), tappable->Width, tappable->Height);
    // The other standing pictures (markers, bubbles) move or come and go: kept well clear of.
    // Flat ones lie under the building and take no tap from it.
    std::vector<Rect> others;
    for (const SceneSprite* sprite : all) {
        if (sprite->Flat || (largest != shape.end() && sprite == *largest)) {
            continue;
        }
        const Rect rect = camera->SpriteRect(*sprite);
        const float margin = rect.Height * 0.25f;
        others.push_back(
            Rect{rect.X - margin, rect.Y - margin, rect.Width + 2 * margin, rect.Height + 2 * margin});
    }
    for (const CanvasPoint& point : Candidates(target)) {
        if (!InsideAny(others, point.X, point.Y) && LandsOn(input, *tappable, point)) {
            return point;
        }
    }
    return std::nullopt;
}

} // namespace

namespace WebDebugHooks {

void Attach(World& world, const GameWindow& window) {
    AttachedWorld = &world;
    AttachedWindow = &window;
}

} // namespace WebDebugHooks

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* qb_debug_where(const char* name) {
    static std::string answer;
    answer.clear();
    if (AttachedWorld == nullptr || name == nullptr) {
        return answer.c_str();
    }
    const Input* input = Input::Find(*AttachedWorld);
    GameObject* object = AttachedWorld->Find(name);
    if (input == nullptr || object == nullptr || !object->ActiveInHierarchy()) {
        return answer.c_str();
    }
    std::optional<CanvasPoint> point = ButtonPoint(*input, *object);
    if (!point) {
        point = ScenePoint(*AttachedWorld, *input, *object);
    }
    if (point) {
        float x = 0.0f;
        float y = 0.0f;
        AttachedWindow->CanvasToWindow(point->X, point->Y, x, y);
        // Touches land on whole pixels: the answer is the pixel a tap there lands on.
        x = std::round(x);
        y = std::round(y);
        char text[64];
        std::snprintf(text, sizeof text, "%.1f,%.1f", static_cast<double>(x), static_cast<double>(y));
        answer = text;
    }
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE int qb_debug_shown(const char* path) {
    if (AttachedWorld == nullptr || path == nullptr) {
        return 0;
    }
    std::istringstream parts(path);
    std::string part;
    GameObject* object = nullptr;
    while (std::getline(parts, part, '/')) {
        object = object == nullptr ? AttachedWorld->Find(part) : object->FindChild(part);
        if (object == nullptr) {
            return 0;
        }
    }
    return object != nullptr && object->ActiveInHierarchy() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int qb_debug_write_frame_stats() {
    return AttachedWindow != nullptr && AttachedWindow->WriteFrameStats() ? 1 : 0;
}
}
