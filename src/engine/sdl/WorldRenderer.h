#pragma once

#include "engine/sdl/AssetReader.h"
#include "engine/sdl/CanvasView.h"
#include "engine/sdl/PictureCache.h"
#include "engine/sdl/TextCache.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Color.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Rect.h"

#include <SDL.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

class Button;
class Camera;
class SceneSprite;
class GameObject;
class Label;
class ParticleEffect;
class Slider;
class World;

// Draws a world into an SDL renderer: the sky, the scene's sprites on the ground plane through the
// main camera (flat ones first, then standing ones from far to near, then particles and scene
// labels), then the interface canvas on top in tree order, the canvas letterboxed into the output.
// Owned by the window or the offscreen renderer, with the SDL renderer it draws into.
class WorldRenderer {
public:
    WorldRenderer(SDL_Renderer* renderer, const AssetReader& assets);
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // Gives the world's canvas the height that fills the output's shape; the window and the
    // offscreen renderer call it before each frame, so layout, taps and drawing agree.
    void FitCanvas(World& world) const;
    // Draws one frame into the renderer's whole output (the caller presents it).
    void Draw(const World& world);
    // The canvas placement of the last frame drawn (or of the output now, before any).
    const CanvasView& View() const { return _view; }
    // A text of the last frame: the label, the text drawn (cut to fit, perhaps), the box it was
    // given and the box its letters took, in output pixels, and whether any of it showed inside
    // the clip (a list's rows scrolled away do not), and whether every word stayed whole (a
    // paragraph breaks a word wider than its line).
    struct DrawnText {
        const Label* Source = nullptr;
        std::string Text;
        SDL_FRect Box{0, 0, 0, 0};
        SDL_FRect Letters{0, 0, 0, 0};
        bool Visible = true;
        bool WordsWhole = true;
    };
    // Keeps the texts of each frame from now on, for tests that check every text fits its box.
    void RecordTexts(bool record) { _recordTexts = record; }
    const std::vector<DrawnText>& DrawnTexts() const { return _drawnTexts; }
    // Statistics of the last frame, for the benchmark.
    int DrawCalls() const { return _drawCalls; }
    TextCache& Texts() { return _texts; }
    PictureCache& Pictures() { return _pictures; }

private:
    // Where an interface object and what lies under it are drawn: canvas point p shows at
    // Origin + p * Scale (animator scales and pressed buttons shrink about their centre).
    struct NodeState {
        float OriginX = 0.0f;
        float OriginY = 0.0f;
        float Scale = 1.0f;
        float Alpha = 1.0f;
        const Button* DisabledButton = nullptr;
        SDL_Rect Clip{0, 0, 0, 0};
    };

    void DrawSky();
    // The sky and the flat sprites (ground, river), kept in a layer while nothing in them moves;
    // while only the camera glides, the layer is scrolled and just the strip it uncovers drawn.
    void DrawBackground(const Camera* camera, const std::vector<SceneSprite*>& flat);
    // The sky and the flat sprites within `area`, moved by (shiftX, shiftY) pixels and snapped to
    // whole pixels, so a strip drawn later meets the pixels scrolled across without a seam.
    void DrawGround(const Camera& camera, const std::vector<SceneSprite*>& flat, const SDL_Rect& area,
                    float shiftX, float shiftY);
    void DrawSprite(const SceneSprite& sprite, const Camera& camera);
    // Where a scene sprite is drawn in pixels, with its animation.
    SDL_FRect SpriteBox(const SceneSprite& sprite, const Camera& camera, AnimatorPose& pose) const;
    void DrawScene(const World& world);
    void DrawCanvas(const GameObject& canvas);
    void DrawNode(const GameObject& object, NodeState state);
    void DrawImage(const Image& image, const SDL_FRect& box, const NodeState& state, float rotation);
    void DrawLabel(const Label& label, const SDL_FRect& box, const NodeState& state);
    void DrawSlider(const Slider& slider, const SDL_FRect& box, const NodeState& state);
    void DrawParticles(const ParticleEffect& effect, float originX, float originY, float scale, float alpha);
    // Draws a picture fitted into a pixel box (bottom-centred when `standing`), tinted.
    void DrawPicture(const std::string& picture, SDL_FRect box, Color tint, float alpha, bool keepAspect,
                     bool standing, float rotation, float fill = 1.0f,
                     FillDirection direction = FillDirection::LeftToRight, float stretch = 1.0f);
    void FillRoundedRect(const SDL_FRect& box, float radius, Color color, float alpha);
    void OutlineRoundedRect(const SDL_FRect& box, float radius, float width, Color color, float alpha);
    // A white disc (ring of that width when above 0) of the radius, for corners and dots.
    SDL_Texture* Corner(int radius, int ring);
    SDL_FRect ToPixels(const Rect& canvasRect, const NodeState& state) const;
    void SetClip(const SDL_Rect& clip);

    SDL_Renderer* _renderer;
    TextCache _texts;
    PictureCache _pictures;
    CanvasView _view;
    SDL_Rect _canvasClip{0, 0, 0, 0};
    std::map<std::pair<int, int>, SDL_Texture*> _corners;
    SDL_Texture* _sky = nullptr;
    int _skyWidth = 0;
    int _skyHeight = 0;
    SDL_Texture* _background = nullptr;
    // The layer a scroll copies into; the two swap after it.
    SDL_Texture* _spare = nullptr;
    int _backgroundWidth = 0;
    int _backgroundHeight = 0;
    bool _backgroundFailed = false;
    std::vector<double> _backgroundSignature;
    // The camera position the layer was last drawn whole for, and the whole pixels it has been
    // scrolled by since.
    double _anchorX = 0.0;
    double _anchorZ = 0.0;
    int _scrollX = 0;
    int _scrollY = 0;
    int _drawCalls = 0;
    bool _recordTexts = false;
    std::vector<DrawnText> _drawnTexts;
};
