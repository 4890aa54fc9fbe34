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

// A point of a scene object where the camera shows it, when the interface leaves it free and a
// tap there reaches it (the input's own hit test decides): the middle of one of its drawn
// pictures, or of its standing tap area when it draws none.
std::optional<CanvasPoint> ScenePoint(const World& world, const Input& input, GameObject& object) {
    const auto* tappable = object.GetComponent<SceneTappable>();
    const Camera* camera = Camera::Main(world);
    if (tappable == nullptr || camera == nullptr) {
        return std::nullopt;
    }
    std::vector<Rect> drawn;
    for (const SceneSprite* sprite : DrawnSprites(object)) {
        drawn.push_back(camera->SpriteRect(*sprite));
    }
    // The largest picture first: the building itself rather than a marker bobbing over it.
    std::sort(drawn.begin(), drawn.end(),
              [](const Rect& a, const Rect& b) { return a.Width * a.Height > b.Width * b.Height; });
    drawn.push_back(camera->StandingRect(ScenePosition(object), tappable->Width, tappable->Height));
    for (const Rect& rect : drawn) {
        for (const float v : {0.5f, 0.7f, 0.3f}) {
            const float x = rect.CenterX();
            const float y = rect.Y + rect.Height * v;
            if (input.InterfaceObjectAt(x, y) == nullptr && input.TappableAt(x, y) == tappable) {
                return CanvasPoint{x, y};
            }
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
