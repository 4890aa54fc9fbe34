#pragma once

#include "engine/sdl/AssetReader.h"
#include "engine/sdl/CanvasView.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/PictureCache.h"
#include "engine/sdl/TextCache.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Color.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Rect.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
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
// What holds still is kept in layers: the sky and the ground (scrolled while the camera glides),
// the whole frame shown last (drawn again only where this frame's list of drawing operations
// differs from the last one's), and under an open panel's dimming screen everything below the
// dimming, drawn again only now and then. A frame looks the same as one drawn afresh. Owned by
// the window or the offscreen renderer, with the SDL renderer it draws into.
class WorldRenderer {
public:
    WorldRenderer(SDL_Renderer* renderer, const AssetReader& assets);
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // Gives the world's canvas the height that fills the output's shape; the window and the
    // offscreen renderer call it before each frame, so layout, taps and drawing agree.
    void FitCanvas(World& world) const;
    // Draws one frame into the renderer's whole output (the caller presents it). False when it
    // is the same as the frame before, pixel for pixel, so presenting it can wait.
    bool Draw(const World& world);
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
    // Statistics of the last frame, for the benchmark: the drawing calls made to SDL.
    int DrawCalls() const { return _drawCalls; }
    TextCache& Texts() { return _texts; }
    PictureCache& Pictures() { return _pictures; }
    // Without the frame layer and the layer under a dimming screen every frame draws every
    // sprite and widget whole, to compare against (the ground layer stays).
    void KeepLayers(bool keep) { _keepLayers = keep; }
    // The output keeps its pixels from one frame to the next (a window's own surface, a surface
    // in memory): a frame is drawn straight onto it where it changed, with no frame layer.
    void OutputKeepsPixels(bool keeps) { _outputKeepsPixels = keeps; }
    // The output no longer holds the frame shown (a window's surface made again): the next frame
    // is drawn whole.
    void OutputLost() { _shown.Clear(); }
    // Where the last frame drawn changed the output (all of it when it was drawn whole): a
    // window whose output keeps its pixels shows just these.
    const std::vector<SDL_Rect>& ChangedAreas() const { return _changedAreas; }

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

    // Which part of the canvas tree a pass draws, around the topmost dimming screen.
    enum class CanvasPass { Everything, UpToDim, AfterDim };

    void DrawSky();
    // The sky and the flat sprites (ground, river), kept in a layer while nothing in them moves;
    // while only the camera glides, the layer is scrolled and just the strip it uncovers drawn.
    // False when there is no layer, and the ground was drawn straight onto the output.
    bool DrawBackground(const Camera* camera, const std::vector<SceneSprite*>& flat);
    // A layer's pixels within `area` onto the output as they are.
    void CopyLayer(SDL_Texture* layer, const SDL_Rect& area);
    // Makes a layer (nullptr: the output) the target of what is drawn next; a layer drawn into
    // changes its version. False when the renderer refused.
    bool DrawInto(SDL_Texture* layer);
    // A copy of a texture, modulated by `color` (its alpha too), with the texture's own blending
    // unless another is given; onto the output it is recorded in the frame's list.
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target, SDL_Color color,
              double rotation = 0.0, std::optional<SDL_BlendMode> blend = std::nullopt);
    // Filled rectangles (up to four) of one colour.
    void Fill(const SDL_Rect* rects, int count, Color color, Uint8 alpha);
    void Emit(DrawList::Op op);
    // The four quarters of a disc (or ring) of radius r as the corners of a rectangle.
    void CopyCorners(SDL_Texture* disc, int left, int top, int right, int bottom, int r, SDL_Color color);
    // Makes the frame layer as large as the output (or checks that the output, keeping its
    // pixels, still holds the frame shown); false when there is none.
    bool FrameLayerReady();
    // Draws again only where this frame's list differs from the one shown: in the frame layer,
    // then copied whole onto the output, or straight onto an output that keeps its pixels.
    void ShowFrame();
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
    bool _keepLayers = true;
    bool _outputKeepsPixels = false;
    // The size of the output that keeps its pixels when the frame shown was drawn onto it.
    int _keptWidth = 0;
    int _keptHeight = 0;
    std::vector<SDL_Rect> _changedAreas;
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
    // The clip set last, which the recorded operations carry.
    SDL_Rect _clip{0, 0, 0, 0};
    bool _clipped = false;
    // What SDL draws into now (nullptr: the output).
    SDL_Texture* _currentTarget = nullptr;
    // A render target the output's size, made again when that size changes (none where the
    // renderer cannot make one).
    struct OutputLayer {
        SDL_Texture* Texture = nullptr;
        int Width = 0;
        int Height = 0;
        bool Failed = false;
    };
    // Fits the layer to the output; true when it was made anew, so nothing it held is left.
    bool FitToOutput(OutputLayer& layer);
    std::unordered_map<SDL_Texture*, std::uint64_t> _layerVersions;
    // What is on the screen: the frame drawn last, kept whole in a layer, and the list it was
    // drawn from; this frame's list is compared with it.
    bool _recording = false;
    bool _changed = true;
    DrawList _frame;
    DrawList _shown;
    OutputLayer _frameLayer;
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
    // The scene and the canvas up to the dimming screen of an open panel, with what they were
    // drawn for and how many frames ago.
    OutputLayer _underDim;
    std::vector<double> _underDimSignature;
    int _underDimAge = 0;
    int _drawCalls = 0;
    bool _recordTexts = false;
    std::vector<DrawnText> _drawnTexts;
};
