/*
 * Finds how little of the screen to repaint by comparing the operation lists of two frames. Add
 * works out an operation's bounds and whether it copies pixel for pixel. Changed skips the common
 * start and end of the lists, collects the bounds of what differs between, and has Merge join
 * those that overlap. Issue draws one operation, narrowed to such an area if given. Bounds must
 * not be too small, or old pixels would stay on screen.
 */
#include "engine/sdl/DrawList.h"

#include <algorithm>
#include <cmath>

namespace {

// SDL's plain structs bring no == of their own.
bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Whole pixels around a target, its blended edges included; a turned copy swings its corners out.
SDL_Rect Cover(const SDL_FRect& target, double rotation) {
    SDL_FRect box = target;
    if (rotation != 0.0) {
        // Half the diagonal reaches the corners at any angle: a 30 by 40 target gives 25, so a 50
        // by 50 box about its centre.
        const float radius = std::sqrt(box.w * box.w + box.h * box.h) * 0.5f;
        box = SDL_FRect{box.x + box.w * 0.5f - radius, box.y + box.h * 0.5f - radius, radius * 2.0f,
                        radius * 2.0f};
    }
    const int left = static_cast<int>(std::floor(box.x)) - 1;
    const int top = static_cast<int>(std::floor(box.y)) - 1;
    const int right = static_cast<int>(std::ceil(box.x + box.w)) + 1;
    const int bottom = static_cast<int>(std::ceil(box.y + box.h)) + 1;
    return SDL_Rect{left, top, right - left, bottom - top};
}

} // namespace

// Bounds and Exact are left out because Add derives them. Clip and Source count only when in use,
// and rectangles only up to RectCount. Targets are compared exactly, so a shift of part of a pixel
// is a change.
bool DrawList::Op::operator==(const Op& other) const {
    if (Fill != other.Fill || Texture != other.Texture || Version != other.Version ||
        WholeSource != other.WholeSource || Rotation != other.Rotation || !SameColor(Color, other.Color) ||
        Blend != other.Blend || RectCount != other.RectCount || Clipped != other.Clipped ||
        (Clipped && !SameRect(Clip, other.Clip)) || (!WholeSource && !SameRect(Source, other.Source)) ||
        Target.x != other.Target.x || Target.y != other.Target.y || Target.w != other.Target.w ||
        Target.h != other.Target.h) {
        return false;
    }
    for (int i = 0; i < RectCount; ++i) {
        if (!SameRect(Rects[static_cast<std::size_t>(i)], other.Rects[static_cast<std::size_t>(i)])) {
            return false;
        }
    }
    return true;
}

void DrawList::Add(Op op) {
    if (op.Fill) {
        op.Exact = true;
        op.Bounds = op.Rects[0];
        for (int i = 1; i < op.RectCount; ++i) {
            SDL_UnionRect(&op.Bounds, &op.Rects[static_cast<std::size_t>(i)], &op.Bounds);
        }
    } else {
        op.Bounds = Cover(op.Target, op.Rotation);
        int width = op.Source.w;
        int height = op.Source.h;
        if (op.WholeSource) {
            SDL_QueryTexture(op.Texture, nullptr, nullptr, &width, &height);
        }
        op.Exact = op.Rotation == 0.0 && op.Target.w == static_cast<float>(width) &&
                   op.Target.h == static_cast<float>(height);
    }
    // An operation clipped away entirely is not stored, so it cannot mark an area as changed.
    if (op.Clipped && SDL_IntersectRect(&op.Bounds, &op.Clip, &op.Bounds) == SDL_FALSE) {
        return;
    }
    _ops.push_back(op);
}

void DrawList::Issue(SDL_Renderer* renderer, const Op& op, const SDL_Rect* within) {
    SDL_Rect clip{0, 0, 0, 0};
    bool clipped = op.Clipped;
    if (op.Clipped) {
        clip = op.Clip;
    }
    if (within != nullptr) {
        if (clipped && SDL_IntersectRect(&clip, within, &clip) == SDL_FALSE) {
            return;
        }
        if (!clipped) {
            clip = *within;
            clipped = true;
        }
    }
    // Set for each operation, with null lifting the clip the previous one left behind.
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    if (op.Fill) {
        SDL_SetRenderDrawBlendMode(renderer, op.Blend);
        SDL_SetRenderDrawColor(renderer, op.Color.r, op.Color.g, op.Color.b, op.Color.a);
        SDL_RenderFillRects(renderer, op.Rects.data(), op.RectCount);
        return;
    }
    // These settings stay with the texture, so an earlier copy's tint would carry over if they
    // were not set again.
    SDL_SetTextureBlendMode(op.Texture, op.Blend);
    SDL_SetTextureColorMod(op.Texture, op.Color.r, op.Color.g, op.Color.b);
    SDL_SetTextureAlphaMod(op.Texture, op.Color.a);
    const SDL_Rect* source = op.WholeSource ? nullptr : &op.Source;
    if (op.Rotation != 0.0) {
        SDL_RenderCopyExF(renderer, op.Texture, source, &op.Target, op.Rotation, nullptr, SDL_FLIP_NONE);
    } else {
        SDL_RenderCopyF(renderer, op.Texture, source, &op.Target);
    }
}

std::vector<SDL_Rect> DrawList::Changed(const DrawList& before, const DrawList& now, const SDL_Rect& whole) {
    if (before._ops.empty()) {
        return {whole};
    }
    const std::vector<Op>& old = before._ops;
    const std::vector<Op>& fresh = now._ops;
    // The same operations in the same order draw the same pixels wherever only they reach; the
    // middle part that differs (changed in place, or added and taken away) is drawn again.
    std::size_t prefix = 0;
    while (prefix < old.size() && prefix < fresh.size() && old[prefix] == fresh[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    // Stopping short of the prefix keeps an operation from being matched twice: from A A to A, the
    // prefix takes one A and the other's bounds are repainted.
    while (suffix < old.size() - prefix && suffix < fresh.size() - prefix &&
           old[old.size() - 1 - suffix] == fresh[fresh.size() - 1 - suffix]) {
        ++suffix;
    }
    std::vector<SDL_Rect> areas;
    // With equal lengths, operations pair up by position and equal pairs in the middle are
    // skipped. Otherwise positions no longer line up and the whole middle counts. Old bounds are
    // needed as well as new ones, to repaint what a moved item uncovers.
    if (old.size() == fresh.size()) {
        for (std::size_t i = prefix; i < old.size() - suffix; ++i) {
            if (!(old[i] == fresh[i])) {
                areas.push_back(old[i].Bounds);
                areas.push_back(fresh[i].Bounds);
            }
        }
    } else {
        for (std::size_t i = prefix; i < old.size() - suffix; ++i) {
            areas.push_back(old[i].Bounds);
        }
        for (std::size_t i = prefix; i < fresh.size() - suffix; ++i) {
            areas.push_back(fresh[i].Bounds);
        }
    }
    for (SDL_Rect& area : areas) {
        if (SDL_IntersectRect(&area, &whole, &area) == SDL_FALSE) {
            area = SDL_Rect{0, 0, 0, 0};
        }
    }
    std::erase_if(areas, [](const SDL_Rect& area) { return area.w <= 0 || area.h <= 0; });
    Merge(areas);
    return areas;
}

// The search restarts after a merge because the grown rectangle may now meet one it missed. Spans
// 0 to 10, 20 to 30 and 5 to 25 on one row first give 0 to 25, then 0 to 30. Each merge removes a
// rectangle, so the loop ends.
void DrawList::Merge(std::vector<SDL_Rect>& areas) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                if (SDL_HasIntersection(&areas[i], &areas[j]) == SDL_TRUE) {
                    SDL_UnionRect(&areas[i], &areas[j], &areas[i]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
}
