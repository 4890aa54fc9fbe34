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

#include <cstdint>
#include <map>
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
// What holds still is kept in layers and copied, so a frame costs what moves in it: the sky and
// the ground (scrolled while the camera glides), the town over it (the standing sprites that have
// not changed for a while; the ones that move are drawn over it with what lies in front of
// them), and under an open panel's dimming screen everything below the dimming, drawn again only
// now and then. A frame looks the same as one drawn afresh. Owned by the window or the offscreen
// renderer, with the SDL renderer it draws into.
class WorldRenderer {
public:
    WorldRenderer(SDL_Renderer* renderer, const AssetReader& assets);
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // Draws one frame into the renderer's whole output (the caller presents it).
    void Draw(const World& world);
    // The canvas placement of the last frame drawn (or of the output now, before any).
    const CanvasView& View() const { return _view; }
    // Statistics of the last frame, for the benchmark.
    int DrawCalls() const { return _drawCalls; }
    // The standing sprites of the scene drawn in the last frame (the others came from a layer).
    int StandingSpritesDrawn() const { return _standingDrawn; }
    TextCache& Texts() { return _texts; }
    // Without the town layer and the layer under a dimming screen every frame draws every
    // sprite and widget, to compare against (the ground layer stays).
    void KeepStillLayers(bool keep) { _keepStillLayers = keep; }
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

    // How a standing sprite is drawn this frame; the same look two frames running draws the same
    // pixels.
    struct StandingLook {
        const SceneSprite* Sprite = nullptr;
        std::string Picture;
        SDL_FRect Box{0.0f, 0.0f, 0.0f, 0.0f};
        Color Tint;
        float Alpha = 1.0f;
        float Rotation = 0.0f;
        float Stretch = 1.0f;
        // What the picture may cover (a breathing one rises above its box).
        SDL_FRect Bounds{0.0f, 0.0f, 0.0f, 0.0f};
        // Unchanged long enough to be in the town layer.
        bool Settled = false;
        bool operator==(const StandingLook& other) const {
            return Sprite == other.Sprite && Picture == other.Picture && Box.x == other.Box.x &&
                   Box.y == other.Box.y && Box.w == other.Box.w && Box.h == other.Box.h &&
                   Tint == other.Tint && Alpha == other.Alpha && Rotation == other.Rotation &&
                   Stretch == other.Stretch;
        }
    };
    struct Stillness {
        StandingLook Look;
        int Frames = 0;
    };
    // Frames a standing sprite must look the same before it joins the town layer: a figure
    // pausing for a moment, or a marker at the turn of its bounce, stays off it.
    static constexpr int SettleFrames = 30;
    // Which part of the canvas tree a pass draws, around the topmost dimming screen.
    enum class CanvasPass { Everything, UpToDim, AfterDim };

    void DrawSky();
    // The sky and the flat sprites (ground, river), kept in a layer while nothing in them moves;
    // while only the camera glides, the layer is scrolled and just the strip it uncovers drawn.
    // False when there is no layer, and the ground was drawn straight onto the output.
    bool DrawBackground(const Camera* camera, const std::vector<SceneSprite*>& flat);
    // A layer's pixels within `area` onto the output as they are.
    void CopyLayer(SDL_Texture* layer, const SDL_Rect& area);
    // The standing sprites over the ground layer: the settled ones from the town layer, the
    // others drawn over it.
    void DrawTown(const Camera& camera, const std::vector<SceneSprite*>& standing);
    // Makes the town layer hold the ground and the settled sprites; false when there is none.
    bool TownLayerReady(const std::vector<StandingLook>& looks,
                        const std::vector<const SceneSprite*>& settled);
    // The pixel areas of the sprites that are not settled, overlapping ones merged.
    std::vector<SDL_Rect> MovingAreas(const std::vector<StandingLook>& looks) const;
    StandingLook LookOf(const SceneSprite& sprite, const Camera& camera) const;
    void DrawLook(const StandingLook& look);
    // Draws the scene and the canvas, the part under an open panel's dimming from its layer.
    void DrawWorld(const World& world, const GameObject* canvas);
    // Draws the scene and the canvas up to the dimming into the dimming layer when it is out of
    // date; false when there is no such layer.
    bool UnderDimReady(const World& world, const GameObject& canvas, const GameObject& dim);
    // The last full-canvas dimming screen shown in the tree (an open panel's), or nullptr.
    const GameObject* TopDimmingScreen(const GameObject& object, float alpha, float scale) const;
    // Frames the layer under a dimming screen is shown before it is drawn again, so the town
    // behind a panel still lives a little.
    static constexpr int UnderDimRefreshFrames = 60;
    // The sky and the flat sprites within `area`, moved by (shiftX, shiftY) pixels and snapped to
    // whole pixels, so a strip drawn later meets the pixels scrolled across without a seam.
    void DrawGround(const Camera& camera, const std::vector<SceneSprite*>& flat, const SDL_Rect& area,
                    float shiftX, float shiftY);
    void DrawSprite(const SceneSprite& sprite, const Camera& camera);
    // Where a scene sprite is drawn in pixels, with its animation.
    SDL_FRect SpriteBox(const SceneSprite& sprite, const Camera& camera, AnimatorPose& pose) const;
    void DrawScene(const World& world);
    void DrawCanvas(const GameObject& canvas, CanvasPass pass = CanvasPass::Everything,
                    const GameObject* dim = nullptr);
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
    bool _keepStillLayers = true;
    bool _softwareRenderer = false;
    // The texture drawn into (nullptr: the output), restored after drawing into a layer.
    SDL_Texture* _target = nullptr;
    CanvasPass _canvasPass = CanvasPass::Everything;
    const GameObject* _dim = nullptr;
    bool _passedDim = false;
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
    // Counts the changes of the ground layer, so the town layer knows when it is out of date.
    std::uint64_t _groundVersion = 0;
    std::map<const SceneSprite*, Stillness> _stillness;
    SDL_Texture* _town = nullptr;
    int _townWidth = 0;
    int _townHeight = 0;
    bool _townFailed = false;
    std::uint64_t _townGroundVersion = 0;
    std::vector<const SceneSprite*> _townSettled;
    // The scene and the canvas up to the dimming screen of an open panel, with what they were
    // drawn for and how many frames ago.
    SDL_Texture* _underDim = nullptr;
    int _underDimWidth = 0;
    int _underDimHeight = 0;
    bool _underDimFailed = false;
    std::vector<double> _underDimSignature;
    int _underDimAge = 0;
    int _drawCalls = 0;
    int _standingDrawn = 0;
};
