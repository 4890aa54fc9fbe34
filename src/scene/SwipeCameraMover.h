#pragma once

#include "engine/Component.h"
#include "engine/widgets/Tween.h"

#include <array>

class AudioSource;
class Input;

// A paged mover: slides its object sideways between eight fixed places, one page per
// horizontal drag of more than 125 canvas units or per left/right arrow press.
class SwipeCameraMover : public Component {
public:
    static constexpr int PageCount = 8;
    static constexpr float DragToPage = 125.0f;
    static constexpr float SlideSeconds = 0.5f;

    // The local x of each page.
    std::array<float, PageCount> Positions{};
    AudioSource* SwipeSound = nullptr;

    int CurrentPage() const { return _page; }
    bool Dragging() const { return _dragging; }

    void Update(float deltaTime) override;

private:
    void PageLeft();
    void PageRight();
    void GoTo(int page);
    void StopDragging();

    Input* _input = nullptr;
    int _page = 0;
    bool _dragging = false;
    float _touchStartX = 0.0f;
    float _touchStartY = 0.0f;
    float _deltaX = 0.0f;
    float _deltaY = 0.0f;
    Tween _slide;
    bool _sliding = false;
};
