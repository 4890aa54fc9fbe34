#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

// One frame's drawing onto the screen as a list of operations (copies of textures and filled
// rectangles, each with its colour, blending and clip), kept so the next frame can tell which
// pixels it changes: an operation that is the same, in the same place in the list, draws the
// same pixels. Owned by the world renderer.
class DrawList {
public:
    struct Op {
        bool Fill = false;
        SDL_Texture* Texture = nullptr;
        // A layer's pixels change under the same texture; its version tells them apart.
        std::uint64_t Version = 0;
        bool WholeSource = true;
        SDL_Rect Source{0, 0, 0, 0};
        SDL_FRect Target{0.0f, 0.0f, 0.0f, 0.0f};
        double Rotation = 0.0;
        // The colour and alpha a copy is modulated with, or a fill's colour.
        SDL_Color Color{255, 255, 255, 255};
        SDL_BlendMode Blend = SDL_BLENDMODE_BLEND;
        std::array<SDL_Rect, 4> Rects{};
        int RectCount = 0;
        bool Clipped = false;
        SDL_Rect Clip{0, 0, 0, 0};
        // Every pixel it may change.
        SDL_Rect Bounds{0, 0, 0, 0};
        // Copied pixel for pixel (or a fill): a clip then only leaves pixels out. A scaled or
        // turned copy is sampled differently when clipped on the software renderer.
        bool Exact = false;

        bool operator==(const Op& other) const;
    };

    void Clear() { _ops.clear(); }
    bool Empty() const { return _ops.empty(); }
    // Adds an operation; its bounds follow from its target (or rectangles) and clip.
    void Add(Op op);
    const std::vector<Op>& Ops() const { return _ops; }

    // Draws one operation, its clip narrowed to `within` when given.
    static void Issue(SDL_Renderer* renderer, const Op& op, const SDL_Rect* within);
    // Where the pixels of `now` may differ from those of `before`, overlapping areas merged;
    // `whole` when nothing was drawn before.
    static std::vector<SDL_Rect> Changed(const DrawList& before, const DrawList& now, const SDL_Rect& whole);
    // Merges overlapping rectangles until none overlap.
    static void Merge(std::vector<SDL_Rect>& areas);

private:
    std::vector<Op> _ops;
};
