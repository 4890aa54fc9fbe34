/*
 * Animates a fixed pool of icons from a canvas point to a balance on the top bar. Fly claims idle
 * icons and records a flight for each; Update ages the flights, moves the icons and frees them on
 * arrival. Icons and _flights are paired by index, so they must keep the same length.
 */
#include "ui/main/UIFlyingIcons.h"

#include "core/Resources.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "ui/framework/UIPrefabs.h"

#include <algorithm>
#include <string>

namespace {

constexpr float IconSize = 72.0f;

// The top bar's objects that show each balance.
const char* BalanceObject(int resourceId) {
    switch (resourceId) {
    case Gems:
        return "GemsLabel";
    case Bolt:
        return "BoltsLabelImage";
    // Gold and any resource without its own case fly to the money icon.
    default:
        return "MoneyIcon";
    }
}

} // namespace

UIFlyingIcons* UIFlyingIcons::Instance = nullptr;

void UIFlyingIcons::Awake() {
    Instance = this;
    // Sized from the pool, so Icons has to be filled before this runs.
    _flights.assign(Icons.size(), Flight{});
}

void UIFlyingIcons::OnDestroy() {
    // Clears the pointer only if it is still this one, so a newer instance stays registered.
    if (Instance == this) {
        Instance = nullptr;
    }
}

bool UIFlyingIcons::Target(int resourceId, float& x, float& y) const {
    // Looked up by name on each call; renaming the top bar's objects would make Fly return without
    // launching anything.
    const GameObject* balance = world().Find(BalanceObject(resourceId));
    const auto* rect = balance != nullptr ? balance->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) {
        return false;
    }
    const Rect drawn = rect->CanvasRect();
    x = drawn.CenterX();
    y = drawn.CenterY();
    return true;
}

void UIFlyingIcons::Fly(int resourceId, float fromX, float fromY, int count) {
    float toX = 0.0f;
    float toY = 0.0f;
    if (!Target(resourceId, toX, toY)) {
        return;
    }
    int launched = 0;
    for (std::size_t i = 0; i < Icons.size() && launched < count; ++i) {
        // Icons in the air are not redirected, so fewer than `count` may leave when the pool is
        // busy.
        if (_flights[i].Active) {
            continue;
        }
        // A small spread at the start, so the icons leave as a little cloud.
        const float spread = static_cast<float>(launched % 3 - 1) * 36.0f;
        // Offsets run -36, 0, 36 across, and every fourth icon starts a new row 24 further along
        // y. The negative age is the launch delay: the third icon starts at -0.14 and arrives 0.84
        // seconds after the call.
        _flights[i] = Flight{fromX + spread,
                             fromY + static_cast<float>(launched / 3) * 24.0f,
                             toX,
                             toY,
                             -Stagger * static_cast<float>(launched),
                             true};
        Icons[i]->Sprite = UIPrefabs::ResourcePicture(resourceId);
        ++launched;
    }
}

int UIFlyingIcons::Flying() const {
    return static_cast<int>(
        std::count_if(_flights.begin(), _flights.end(), [](const Flight& f) { return f.Active; }));
}

void UIFlyingIcons::Update(float deltaTime) {
    for (std::size_t i = 0; i < _flights.size(); ++i) {
        Flight& flight = _flights[i];
        GameObject& icon = Icons[i]->gameObject();
        if (!flight.Active) {
            continue;
        }
        flight.Age += deltaTime;
        if (flight.Age >= FlightSeconds) {
            flight.Active = false;
            icon.SetActive(false);
            continue;
        }
        // Still waiting for its turn: the flight holds its icon, but nothing is drawn yet.
        if (flight.Age < 0.0f) {
            icon.SetActive(false);
            continue;
        }
        // Eased along a curve that first bows sideways, then homes in on the balance.
        const float t = flight.Age / FlightSeconds;
        // Smoothstep: 0 and 1 stay put and the speed is zero at both ends, giving a soft start and
        // landing.
        const float eased = t * t * (3.0f - 2.0f * t);
        // Control point of a quadratic Bezier curve, which pulls the path without lying on it.
        // From x 200 to 600 it is at 620, and the halfway point is 50 + 310 + 150 = 510.
        const float bowX = (flight.FromX + flight.ToX) * 0.5f + 220.0f;
        const float bowY = std::max(flight.FromY, flight.ToY) - 80.0f;
        const float u = 1.0f - eased;
        const float x = u * u * flight.FromX + 2.0f * u * eased * bowX + eased * eased * flight.ToX;
        const float y = u * u * flight.FromY + 2.0f * u * eased * bowY + eased * eased * flight.ToY;
        // Shrinks from 72 to 46.8 on the way.
        const float size = IconSize * (1.0f - 0.35f * eased);
        // Half the size is taken off so that the icon stays centred on the curve while it shrinks.
        icon.GetComponent<RectTransform>()->Local = Rect{x - size * 0.5f, y - size * 0.5f, size, size};
        icon.SetActive(true);
    }
}

UIFlyingIcons& UIFlyingIcons::CreatePrefab(GameObject& parent) {
    GameObject& root = UIPrefabs::Node(parent, "FlyingIcons", Rect{0, 0, 0, 0}, Anchor::Stretch);
    root.SetActive(false);
    auto& flying = root.AddComponent<UIFlyingIcons>();
    for (int i = 0; i < 9; ++i) {
        Image& icon = UIPrefabs::Picture(root, "FlyingIcon " + std::to_string(i),
                                         Rect{0, 0, IconSize, IconSize}, "art/icons/gold");
        icon.gameObject().SetActive(false);
        flying.Icons.push_back(&icon);
    }
    // Activated only once the pool is complete, since Awake sizes the flights from it.
    root.SetActive(true);
    return flying;
}
