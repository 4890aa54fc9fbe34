#pragma once

#include "engine/Component.h"
#include "engine/Picture.h"

#include <vector>

class GameObject;
class Image;

// A handful of resource icons that fly in an arc from where something was collected to the
// balance it joins on the top bar. Drawing only: the amount is paid before they leave. One
// instance on the interface canvas, above the HUD.
class UIFlyingIcons : public Component {
public:
    static UIFlyingIcons* Instance;
    static constexpr float FlightSeconds = 0.7f;
    static constexpr float Stagger = 0.07f;

    // The pool, hidden until flown.
    std::vector<Image*> Icons;

    void Awake() override;
    void OnDestroy() override;
    void Update(float deltaTime) override;

    // Flies `count` icons (at most the pool) from a canvas point to the resource's balance.
    void Fly(int resourceId, float fromX, float fromY, int count);
    // Icons still in the air.
    int Flying() const;

    // The pool under `parent`, on the whole canvas.
    static UIFlyingIcons& CreatePrefab(GameObject& parent);

private:
    struct Flight {
        float FromX = 0.0f;
        float FromY = 0.0f;
        float ToX = 0.0f;
        float ToY = 0.0f;
        float Age = 0.0f;
        bool Active = false;
    };
    // Where the balance of that resource is shown on the top bar.
    bool Target(int resourceId, float& x, float& y) const;

    std::vector<Flight> _flights;
};
