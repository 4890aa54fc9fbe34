/*
 * Turns arrow presses and horizontal drags into page changes, and slides the object to the page's
 * x with a tween. Input is read first and the slide advanced afterwards, so a page change starts
 * moving in the same frame.
 */
#include "scene/SwipeCameraMover.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/widgets/AudioSource.h"

#include <cmath>

void SwipeCameraMover::Update(float deltaTime) {
    if (_input == nullptr) {
        _input = Input::Find(world());
    }
    if (_input != nullptr) {
        if (_input->GetKeyDown(Key::Left)) {
            PageLeft();
        } else if (_input->GetKeyDown(Key::Right)) {
            PageRight();
        }
        if (_input->PointerDownThisFrame()) {
            _dragging = true;
            _touchStartX = _input->PointerX();
            _touchStartY = _input->PointerY();
        } else if (_input->PointerUpThisFrame() && !_input->PointerHeld()) {
            StopDragging();
        }
        _deltaX = 0.0f;
        _deltaY = 0.0f;
        if (_dragging && _input->PointerHeld()) {
            _deltaX = _input->PointerX() - _touchStartX;
            _deltaY = _input->PointerY() - _touchStartY;
        }
        // A drag of (-130, 40) is about 136 long and mostly horizontal, so it pages right. One of
        // (20, -130) is long enough too, but mostly vertical, and ends without paging.
        if (std::hypot(_deltaX, _deltaY) > DragToPage) {
            if (std::fabs(_deltaX) > std::fabs(_deltaY)) {
                // The content follows the finger: a drag to the left brings the next page.
                if (_deltaX < 0.0f) {
                    PageRight();
                } else {
                    PageLeft();
                }
            }
            // Ending the drag here limits it to one page; the pointer must go down anew for the
            // next.
            StopDragging();
        }
    }
    if (_sliding) {
        gameObject().transform().Position.X = _slide.Update(deltaTime);
        _sliding = !_slide.Done();
    }
}

void SwipeCameraMover::StopDragging() {
    _dragging = false;
    _deltaX = 0.0f;
    _deltaY = 0.0f;
    _touchStartX = 0.0f;
    _touchStartY = 0.0f;
}

void SwipeCameraMover::PageLeft() {
    // On the first page nothing happens, not even the sound.
    if (_page > 0) {
        GoTo(_page - 1);
    }
}

void SwipeCameraMover::PageRight() {
    if (_page < PageCount - 1) {
        GoTo(_page + 1);
    }
}

void SwipeCameraMover::GoTo(int page) {
    _page = page;
    // Starts from the present position, so a page change during a slide carries on without a jump.
    _slide = Tween(gameObject().transform().Position.X, Positions[static_cast<std::size_t>(page)],
                   SlideSeconds, Ease::OutQuad);
    _sliding = true;
    if (SwipeSound != nullptr) {
        SwipeSound->Play();
    }
}
