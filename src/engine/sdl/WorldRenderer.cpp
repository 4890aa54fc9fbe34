/*
 * Draws a world through an SDL renderer: margins, then the scene (sky, ground, standing sprites,
 * particles, labels), then the interface tree. Draw first fits the view and the canvas clip, which
 * the helpers below it rely on, and DrawWorld decides whether what lies under a full-screen shade
 * can come from a kept layer. Copy and Fill both end in Emit, which issues an operation at once
 * or, when recording for the output, adds it to the frame's list. ShowFrame then compares that
 * list with the previous one and repaints the areas that differ. The current target, the clip and
 * the layer versions are shared state, so targets are switched through DrawInto and clips mostly
 * through SetClip.
 */
#include "engine/sdl/WorldRenderer.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ParticleEffect.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/SceneLabel.h"
#include "engine/widgets/SceneSprite.h"
#include "engine/widgets/SceneTransform.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/Slider.h"

#include <SDL_image.h>

#include <optional>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// The margins beside a canvas that does not fill the window: the web page's own background
// (web/index.html and its manifest use the same), so margins and page read as one.
constexpr Color LetterboxColor = Color::Hex(0x2B2320);
constexpr Color SkyTop = Color::Hex(0x8FD3FF);
constexpr Color SkyBottom = Color::Hex(0xE6F7FF);
// A pressed button shrinks to this while held.
constexpr float PressedScale = 0.95f;

// Clamping comes first because an animation may push alpha outside 0 to 1, and a value over 255
// would wrap in a byte. 0.5 gives 127.5, which rounds to 128.
Uint8 AlphaByte(float alpha) {
    return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
}

int Round(float value) {
    return static_cast<int>(std::lround(value));
}

SDL_FRect ToFRect(const SDL_Rect& rect) {
    return SDL_FRect{static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
                     static_cast<float>(rect.h)};
}

// Touching edges do not count: a box that ends at x 100 misses a clip that starts at 100.
bool Intersects(const SDL_FRect& box, const SDL_Rect& clip) {
    return box.x < static_cast<float>(clip.x + clip.w) && box.x + box.w > static_cast<float>(clip.x) &&
           box.y < static_cast<float>(clip.y + clip.h) && box.y + box.h > static_cast<float>(clip.y);
}

// Without an overlap the answer is a plain empty rectangle, whatever SDL left in the result.
// Intersecting that again stays empty, so clips of nested lists can be chained.
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect result{0, 0, 0, 0};
    if (SDL_IntersectRect(&a, &b, &result) == SDL_FALSE) {
        return SDL_Rect{0, 0, 0, 0};
    }
    return result;
}

// The pose of the animators on a scene object and its ancestors together.
AnimatorPose ScenePose(const GameObject& object) {
    // Offsets and rotations add up while scales and alphas multiply, so an object at alpha 0.5
    // under a parent at 0.5 is drawn at 0.25. Offsets are summed as they are: a parent's scale
    // does not shrink the offset of its child.
    AnimatorPose pose;
    for (const GameObject* node = &object; node != nullptr; node = node->Parent()) {
        if (const auto* animator = node->GetComponent<Animator>()) {
            const AnimatorPose& own = animator->Pose();
            pose.OffsetX += own.OffsetX;
            pose.OffsetY += own.OffsetY;
            pose.Scale *= own.Scale;
            pose.Alpha *= own.Alpha;
            pose.Rotation += own.Rotation;
        }
    }
    return pose;
}

// The alpha an interface object is drawn with: its animators' and its ancestors' together.
float DimmingAlpha(const GameObject& object) {
    // An animator at 0.5 over a tint alpha of 128 gives about 0.25. UnderDimReady puts this number
    // in its signature, so a shade that is fading makes the layer under it be drawn anew.
    float alpha = 1.0f;
    for (const GameObject* node = &object; node != nullptr; node = node->Parent()) {
        if (const auto* animator = node->GetComponent<Animator>()) {
            alpha *= animator->Pose().Alpha;
        }
    }
    const Image* image = object.GetComponent<Image>();
    return image != nullptr ? alpha * static_cast<float>(image->Tint.A) / 255.0f : alpha;
}

} // namespace

WorldRenderer::WorldRenderer(SDL_Renderer* renderer, const AssetReader& assets)
    : _renderer(renderer), _texts(renderer), _pictures(renderer, assets) {
    SDL_RendererInfo info;
    // "software" is the name SDL gives its own CPU renderer. ShowFrame picks its way of repainting
    // changed areas by this flag.
    _softwareRenderer = SDL_GetRendererInfo(_renderer, &info) == 0 && std::string(info.name) == "software";
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    // There is no world to ask for its canvas height yet, so the view is fitted to the output
    // alone. Draw replaces it with one made from the world's current height.
    _view = CanvasView::Fit(width, height, Canvas::HeightToFill(width, height));
}

// The renderer is borrowed and not destroyed here. It has to outlive this object, because
// destroying an SDL renderer frees its textures too and these calls would then get dead pointers.
WorldRenderer::~WorldRenderer() {
    for (auto& [key, texture] : _corners) {
        SDL_DestroyTexture(texture);
    }
    if (_sky != nullptr) {
        SDL_DestroyTexture(_sky);
    }
    if (_background != nullptr) {
        SDL_DestroyTexture(_background);
    }
    for (SDL_Texture* layer : {_spare, _underDim.Texture, _frameLayer.Texture}) {
        if (layer != nullptr) {
            SDL_DestroyTexture(layer);
        }
    }
}

// Returns whether the output differs from the frame before. Without recording there is nothing to
// compare with, and the answer is true.
bool WorldRenderer::Draw(const World& world) {
    _drawCalls = 0;
    _drawnTexts.clear();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    _view = CanvasView::Fit(width, height, Canvas::CurrentHeight(world));
    // Settled before the first Fill, because Emit reads it for each operation; a change halfway
    // would issue part of the frame and record the rest.
    _recording = _keepLayers && FrameLayerReady();
    _frame.Clear();
    // The whole output counts as changed unless ShowFrame later narrows it down.
    _changedAreas.assign(1, SDL_Rect{0, 0, width, height});
    SDL_RenderSetClipRect(_renderer, nullptr);
    // Emit copies this flag and the clip into each operation, so the flag has to follow the
    // renderer's real clip. The margin fill below must reach beyond the canvas.
    _clipped = false;
    const SDL_Rect whole{0, 0, _view.OutputWidth, _view.OutputHeight};
    Fill(&whole, 1, LetterboxColor, 255);

    _canvasClip = SDL_Rect{Round(_view.OffsetX), Round(_view.OffsetY), Round(Canvas::Width * _view.Scale),
                           Round(_view.CanvasHeight * _view.Scale)};
    SetClip(_canvasClip);
    const GameObject* canvas = world.Find(Canvas::ObjectName);
    // An inactive canvas is treated like a missing one: the scene is drawn without any interface.
    DrawWorld(world, canvas != nullptr && canvas->ActiveInHierarchy() ? canvas : nullptr);
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clipped = false;
    _changed = true;
    if (_recording) {
        ShowFrame();
    }
    // A freed texture's address may be reused by another picture: the next frame is drawn whole.
    const std::uint64_t freed = _texts.Freed() + _pictures.Freed();
    // The caches may free textures from here on and no earlier, since the operations that
    // ShowFrame issues still point to them.
    _texts.EndFrame();
    _pictures.EndFrame();
    if (_texts.Freed() + _pictures.Freed() != freed) {
        _shown.Clear();
    }
    return _changed;
}

// Returns true when a texture was created or at least attempted, which tells the caller to forget
// what it knew of the old contents; false means the layer was left as it is. Callers still have to
// test Texture, because a failed attempt returns true as well.
bool WorldRenderer::FitToOutput(OutputLayer& layer) {
    if (layer.Texture != nullptr &&
        (layer.Width != _view.OutputWidth || layer.Height != _view.OutputHeight)) {
        SDL_DestroyTexture(layer.Texture);
        layer = OutputLayer{};
    }
    if (layer.Texture != nullptr || layer.Failed) {
        return false;
    }
    layer.Texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      _view.OutputWidth, _view.OutputHeight);
    // Remembers the failure so that creation is not tried again each frame. The reset above needs
    // a texture, so a failed layer stays failed even when the output changes size.
    layer.Failed = layer.Texture == nullptr;
    layer.Width = _view.OutputWidth;
    layer.Height = _view.OutputHeight;
    return true;
}

// Decides where the previous frame survives: in the output itself if that keeps its pixels,
// otherwise in a texture of the same size. Whenever that place is new, _shown is emptied, so the
// comparison in ShowFrame has no old frame to build on.
bool WorldRenderer::FrameLayerReady() {
    if (_outputKeepsPixels) {
        // A new size of output (a window's surface made again) holds nothing of the frame shown.
        if (_keptWidth != _view.OutputWidth || _keptHeight != _view.OutputHeight) {
            _shown.Clear();
            _keptWidth = _view.OutputWidth;
            _keptHeight = _view.OutputHeight;
        }
        return true;
    }
    if (FitToOutput(_frameLayer)) {
        _shown.Clear();
    }
    return _frameLayer.Texture != nullptr;
}

// Walks the tree in drawing order and lets later finds replace earlier ones, so the result is the
// shade drawn last, with a child winning over its parent. Alpha and scale gather the animators on
// the way down, much as DrawNode does, and the same 0.002 limit leaves out branches too faint to
// be drawn.
const GameObject* WorldRenderer::TopDimmingScreen(const GameObject& object, float alpha, float scale) const {
    if (!object.ActiveSelf()) {
        return nullptr;
    }
    if (const auto* animator = object.GetComponent<Animator>()) {
        alpha *= animator->Pose().Alpha;
        scale *= animator->Pose().Scale;
    }
    if (alpha <= 0.002f) {
        return nullptr;
    }
    const GameObject* found = nullptr;
    const auto* image = object.GetComponent<Image>();
    const auto* layout = object.GetComponent<RectTransform>();
    // A plain shade over the whole canvas that takes the taps: nothing under it changes what
    // the player can do, so it may be shown as it was a moment ago.
    if (image != nullptr && layout != nullptr && image->Sprite.empty() && image->RaycastTarget &&
        image->Fill >= 1.0f && image->Tint.A > 0 && scale == 1.0f) {
        // A default NodeState carries no shift or scaling, which fits because the condition above
        // accepts an accumulated scale of exactly 1.
        const SDL_FRect box = ToPixels(layout->CanvasRect(), NodeState{});
        // The canvas clip is rounded to whole pixels and the box is not, hence the half pixel of
        // tolerance: with a clip starting at 100, a box starting at 100.4 still covers it and one
        // at 100.6 does not.
        if (box.x <= static_cast<float>(_canvasClip.x) + 0.5f &&
            box.y <= static_cast<float>(_canvasClip.y) + 0.5f &&
            box.x + box.w >= static_cast<float>(_canvasClip.x + _canvasClip.w) - 0.5f &&
            box.y + box.h >= static_cast<float>(_canvasClip.y + _canvasClip.h) - 0.5f) {
            found = &object;
        }
    }
    for (const GameObject* child : object.Children()) {
        if (const GameObject* inside = TopDimmingScreen(*child, alpha, scale)) {
            found = inside;
        }
    }
    return found;
}

// With a shade on top, the scene and the interface up to and including the shade come from one
// layer, and what follows the shade is drawn live over it. Without a shade, or when the layer
// cannot be made, everything is drawn directly.
void WorldRenderer::DrawWorld(const World& world, const GameObject* canvas) {
    const GameObject* dim =
        canvas != nullptr && _keepLayers ? TopDimmingScreen(*canvas, 1.0f, 1.0f) : nullptr;
    if (dim == nullptr || !UnderDimReady(world, *canvas, *dim)) {
        // Forgets the layer, so that the next shade starts from a fresh picture and not from one
        // left over from an earlier screen.
        _underDimSignature.clear();
        DrawScene(world);
        if (canvas != nullptr) {
            DrawCanvas(*canvas);
        }
        return;
    }
    CopyLayer(_underDim.Texture, _canvasClip);
    DrawCanvas(*canvas, CanvasPass::AfterDim, dim);
}

// Answers true when _underDim holds a picture fit to be copied, drawing it first if needed. On
// return the output is the target again and the canvas clip is set.
bool WorldRenderer::UnderDimReady(const World& world, const GameObject& canvas, const GameObject& dim) {
    if (FitToOutput(_underDim)) {
        _underDimSignature.clear();
    }
    // _target is set while this layer is being filled, and drawing the layer from itself has to be
    // ruled out.
    if (_underDim.Texture == nullptr || _target != nullptr) {
        return false;
    }
    // The dimming fades in and out: while its colour changes the layer is drawn every frame.
    // A camera still gliding from a swipe moves the town under it at once.
    const Image* image = dim.GetComponent<Image>();
    // The numbers are compared exactly. The shade's address is among them, so another shade with
    // the same colour still gets its own layer.
    std::vector<double> signature{
        static_cast<double>(_view.OutputWidth), static_cast<double>(_view.OutputHeight),
        static_cast<double>(reinterpret_cast<std::uintptr_t>(&dim)),
        static_cast<double>((std::uint32_t{image->Tint.R} << 24) | (std::uint32_t{image->Tint.G} << 16) |
                            (std::uint32_t{image->Tint.B} << 8) | image->Tint.A),
        static_cast<double>(DimmingAlpha(dim))};
    if (const Camera* camera = Camera::Main(world)) {
        const Vector3 eye = ScenePosition(camera->gameObject());
        signature.insert(signature.end(),
                         {eye.X, eye.Y, eye.Z, camera->Zoom, camera->UnitSize, camera->Tilt});
    }
    // The age grows only when the signature matches. It restarts at 0 after a drawing, so were the
    // limit 10, nine frames would reuse the layer and the tenth would draw it again. Things that
    // move under the shade are thus shown at a lower rate.
    if (signature == _underDimSignature && ++_underDimAge < UnderDimRefreshFrames) {
        return true;
    }
    if (!DrawInto(_underDim.Texture)) {
        return false;
    }
    // DrawBackground switches to its own layers in between and uses _target to find its way back
    // here. The clip is set again because a change of render target does not carry it over.
    _target = _underDim.Texture;
    SetClip(_canvasClip);
    const int standIns = _pictures.StandInsThisFrame();
    DrawScene(world);
    DrawCanvas(canvas, CanvasPass::UpToDim, &dim);
    _target = nullptr;
    DrawInto(nullptr);
    SetClip(_canvasClip);
    _underDimSignature = _pictures.StandInsThisFrame() == standIns ? signature : std::vector<double>{};
    _underDimAge = 0;
    return true;
}

// Writes the height that fills the output into the world. Draw takes the world as const and merely
// reads that height, so this has to run before it for a new window size to show in the layout.
void WorldRenderer::FitCanvas(World& world) const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    Canvas::Fit(world, Canvas::HeightToFill(width, height));
}

// Keeps a copy beside the renderer's own clip because recorded operations are issued later, when
// the renderer's clip has long moved on.
void WorldRenderer::SetClip(const SDL_Rect& clip) {
    _clip = clip;
    _clipped = true;
    SDL_RenderSetClipRect(_renderer, &clip);
}

// Goes from canvas units through the node's shift and scale to output pixels. With origin 10 and
// scale 0.5, a rectangle at X 100 and 40 wide lies at canvas X 60 and is 20 wide, before the
// view's own scale and offset.
SDL_FRect WorldRenderer::ToPixels(const Rect& rect, const NodeState& state) const {
    return SDL_FRect{_view.ToPixelX(state.OriginX + rect.X * state.Scale),
                     _view.ToPixelY(state.OriginY + rect.Y * state.Scale),
                     rect.Width * state.Scale * _view.Scale, rect.Height * state.Scale * _view.Scale};
}

void WorldRenderer::DrawSky() {
    const int width = _canvasClip.w;
    const int height = _canvasClip.h;
    if (_sky == nullptr || _skyWidth != width || _skyHeight != height) {
        if (_sky != nullptr) {
            SDL_DestroyTexture(_sky);
            _sky = nullptr;
        }
        // Drawn once per output size: a gradient through the renderer's triangles costs more than
        // a whole frame on the software renderer, a plain copy very little.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface == nullptr) {
            return;
        }
        for (int y = 0; y < height; ++y) {
            // Runs from 0 in the first row to 1 in the last; a single row would divide by zero and
            // takes 0. Over three rows a channel going from 100 to 200 becomes 100, 150, 200.
            const float t = height > 1 ? static_cast<float>(y) / static_cast<float>(height - 1) : 0.0f;
            const auto mix = [t](std::uint8_t from, std::uint8_t to) {
                return static_cast<Uint8>(
                    std::lround(static_cast<float>(from) + (static_cast<float>(to) - from) * t));
            };
            const Uint32 pixel = SDL_MapRGB(surface->format, mix(SkyTop.R, SkyBottom.R),
                                            mix(SkyTop.G, SkyBottom.G), mix(SkyTop.B, SkyBottom.B));
            // Rows are stepped by pitch in bytes, since a surface may pad its rows beyond width
            // times four.
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * surface->pitch);
            std::fill(row, row + width, pixel);
        }
        _sky = SDL_CreateTextureFromSurface(_renderer, surface);
        SDL_FreeSurface(surface);
        if (_sky == nullptr) {
            return;
        }
        SDL_SetTextureBlendMode(_sky, SDL_BLENDMODE_NONE);
        _skyWidth = width;
        _skyHeight = height;
    }
    // Aims at the whole canvas even when DrawGround wants a strip: the active clip cuts it, and
    // the gradient stays in place.
    Copy(_sky, nullptr, ToFRect(_canvasClip), SDL_Color{255, 255, 255, 255}, 0.0, SDL_BLENDMODE_NONE);
}

// Returns the box in output pixels and hands the pose back through the parameter, so callers get
// alpha and rotation without walking the ancestors again.
SDL_FRect WorldRenderer::SpriteBox(const SceneSprite& sprite, const Camera& camera,
                                   AnimatorPose& pose) const {
    pose = ScenePose(sprite.gameObject());
    Rect rect = camera.SpriteRect(sprite);
    // Animated scene objects (a bouncing marker) grow from their foot.
    rect.X += pose.OffsetX + rect.Width * (1.0f - pose.Scale) * 0.5f;
    // At scale 0.8 a sprite 100 by 100 moves 20 down and 10 to the right and becomes 80 by 80, so
    // its lower edge and its centre line stay where they were.
    rect.Y += pose.OffsetY + rect.Height * (1.0f - pose.Scale);
    rect.Width *= pose.Scale;
    rect.Height *= pose.Scale;
    return ToPixels(rect, NodeState{});
}

void WorldRenderer::DrawSprite(const SceneSprite& sprite, const Camera& camera) {
    AnimatorPose pose;
    const SDL_FRect box = SpriteBox(sprite, camera, pose);
    if (Intersects(box, _canvasClip)) {
        // A breathing object stretches from its foot; the picture is rasterised once at its
        // width and only the copy is stretched.
        const float stretch = sprite.Flat ? 1.0f : sprite.gameObject().transform().Scale.Y;
        // Standing sprites keep their proportions and rest on the lower edge of the box. Flat ones
        // fill the box exactly, as neighbouring tiles have to meet.
        DrawPicture(sprite.Sprite, box, sprite.Tint, pose.Alpha, !sprite.Flat, !sprite.Flat, pose.Rotation,
                    1.0f, FillDirection::LeftToRight, stretch);
    }
}

// Paints sky and flat sprites within one area of the background layer. The opaque sky comes first
// and wipes what the area held, so an area may be painted twice without tiles blending over
// themselves.
void WorldRenderer::DrawGround(const Camera& camera, const std::vector<SceneSprite*>& flat,
                               const SDL_Rect& area, float shiftX, float shiftY) {
    SetClip(area);
    DrawSky();
    for (const SceneSprite* sprite : flat) {
        AnimatorPose pose;
        SDL_FRect box = SpriteBox(*sprite, camera, pose);
        // Places the tile where the scrolled pixels expect it. With the ground moved by 7.25
        // pixels and scrolled by 7, the shift is -0.25: a tile drawn at 50.5 when the layer was
        // made is now at 57.75, becomes 57.5 and is floored to 57, which is the old 50 plus 7.
        box.x = std::floor(box.x + shiftX);
        box.y = std::floor(box.y + shiftY);
        // Skipping the tiles outside a thin strip is what makes a scrolled frame cheap.
        if (!Intersects(box, area)) {
            continue;
        }
        // A tile is copied at the size it was rasterised at (a pixel off at most): the software
        // renderer copies any other size through a scaled temporary copy of the whole picture,
        // however little of it the strip shows.
        SDL_Texture* texture =
            pose.Rotation == 0.0f ? _pictures.Get(sprite->Sprite, Round(box.w), Round(box.h)) : nullptr;
        int width = 0;
        int height = 0;
        if (texture != nullptr) {
            SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        }
        // Rotated tiles, missing textures and textures of another size take the general way, which
        // scales. For a box 64 wide a texture of 65 is still copied directly, one of 70 is not.
        if (texture == nullptr || std::abs(width - Round(box.w)) > 1 || std::abs(height - Round(box.h)) > 1) {
            DrawPicture(sprite->Sprite, box, sprite->Tint, pose.Alpha, false, false, pose.Rotation);
            continue;
        }
        const SDL_Rect target{Round(box.x), Round(box.y), width, height};
        Copy(texture, nullptr, ToFRect(target),
             SDL_Color{sprite->Tint.R, sprite->Tint.G, sprite->Tint.B, AlphaByte(pose.Alpha)});
    }
}

// Keeps sky and ground in an output-sized layer and brings it up to date by one of three ways:
// leave it, scroll it, or draw it whole. True means the caller has to copy _background to the
// target; false means sky and ground were drawn straight to the target.
bool WorldRenderer::DrawBackground(const Camera* camera, const std::vector<SceneSprite*>& flat) {
    // What the sky and the ground look like depends only on these; while they hold still the
    // layer drawn last time is copied whole, far cheaper than blending every tile again. The
    // camera's position is left out: a glide only scrolls the layer.
    std::vector<double> signature{static_cast<double>(_view.OutputWidth),
                                  static_cast<double>(_view.OutputHeight)};
    Vector3 eye;
    if (camera != nullptr) {
        eye = ScenePosition(camera->gameObject());
        signature.insert(signature.end(),
                         {camera->Zoom, camera->UnitSize, camera->Tilt, camera->CenterX, camera->CenterY});
    }
    // Identity, picture, place, size, tint and pose of each flat sprite go in, in drawing order.
    // Adding, removing or reordering one therefore changes the signature too, and the layer is
    // drawn whole.
    for (const SceneSprite* sprite : flat) {
        const Vector3 position = ScenePosition(sprite->gameObject());
        const AnimatorPose pose = ScenePose(sprite->gameObject());
        signature.insert(signature.end(),
                         {static_cast<double>(reinterpret_cast<std::uintptr_t>(sprite)),
                          static_cast<double>(std::hash<std::string>{}(sprite->Sprite)), position.X,
                          position.Y, position.Z, sprite->Width, sprite->Height,
                          static_cast<double>((std::uint32_t{sprite->Tint.R} << 24) |
                                              (std::uint32_t{sprite->Tint.G} << 16) |
                                              (std::uint32_t{sprite->Tint.B} << 8) | sprite->Tint.A),
                          pose.OffsetX, pose.OffsetY, pose.Scale, pose.Alpha, pose.Rotation});
    }
    // Both layers go together, because scrolling copies between them pixel for pixel and needs
    // equal sizes.
    if (_background != nullptr &&
        (_backgroundWidth != _view.OutputWidth || _backgroundHeight != _view.OutputHeight)) {
        SDL_DestroyTexture(_background);
        _background = nullptr;
        if (_spare != nullptr) {
            SDL_DestroyTexture(_spare);
            _spare = nullptr;
        }
    }
    if (_background == nullptr && !_backgroundFailed) {
        _background = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                        _view.OutputWidth, _view.OutputHeight);
        _spare = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   _view.OutputWidth, _view.OutputHeight);
        // Without _background there is no layered drawing, and creation is not tried again. A
        // missing _spare merely rules out scrolling.
        _backgroundFailed = _background == nullptr;
        _backgroundWidth = _view.OutputWidth;
        _backgroundHeight = _view.OutputHeight;
        // The new texture holds nothing yet, so the old signature must not vouch for it.
        _backgroundSignature.clear();
    }
    const bool layered = camera != nullptr && _background != nullptr && DrawInto(_target);
    if (!layered) {
        // No layer to draw into: straight onto the output.
        DrawSky();
        if (camera != nullptr) {
            for (const SceneSprite* sprite : flat) {
                DrawSprite(*sprite, *camera);
            }
        }
        return false;
    }
    // How far the ground has moved on the screen since the layer was drawn whole.
    const double pixelsPerUnit = static_cast<double>(camera->Scale()) * static_cast<double>(_view.Scale);
    // The ground moves against the camera: from anchor 10 to 12 at 50 pixels per unit it moves 100
    // pixels to the left. Downwards it follows the growing Z, shortened by the tilt.
    const double movedX = (_anchorX - static_cast<double>(eye.X)) * pixelsPerUnit;
    const double movedY =
        (static_cast<double>(eye.Z) - _anchorZ) * static_cast<double>(camera->Tilt) * pixelsPerUnit;
    // Movement is measured from the anchor and then rounded, so rounding errors do not add up. A
    // glide of 0.4 pixels per frame gives scrolls of 0, 1, 1, 2 and thus steps of 0, 1, 0, 1.
    const int scrollX = static_cast<int>(std::lround(movedX));
    const int scrollY = static_cast<int>(std::lround(movedY));
    const int stepX = scrollX - _scrollX;
    const int stepY = scrollY - _scrollY;
    const SDL_Rect& clip = _canvasClip;
    const bool same = signature == _backgroundSignature;
    // A step of half the canvas or more leaves too little to reuse, so the layer is drawn whole
    // instead.
    const bool scrollable =
        same && _spare != nullptr && std::abs(stepX) < clip.w / 2 && std::abs(stepY) < clip.h / 2;
    const int standIns = _pictures.StandInsThisFrame();
    if (same && stepX == 0 && stepY == 0) {
        // Nothing moved by a whole pixel: the layer as it is.
    } else if (scrollable && DrawInto(_spare)) {
        // The pixels still on screen move across in one plain copy; only the strips they uncover
        // are drawn, the sprites placed as from the anchor plus the whole-pixel scroll.
        SetClip(clip);
        SDL_SetTextureBlendMode(_background, SDL_BLENDMODE_NONE);
        // Reaches past the canvas on the side the ground moves to; the clip set above cuts that
        // part off.
        const SDL_Rect moved{clip.x + stepX, clip.y + stepY, clip.w, clip.h};
        SDL_RenderCopy(_renderer, _background, &clip, &moved);
        ++_drawCalls;
        const float shiftX = static_cast<float>(static_cast<double>(scrollX) - movedX);
        const float shiftY = static_cast<float>(static_cast<double>(scrollY) - movedY);
        if (stepX != 0) {
            // The uncovered strip lies opposite to the movement. On a canvas from 0 to 800 a step
            // of -30 uncovers 770 to 800, and a step of 30 uncovers 0 to 30.
            const SDL_Rect strip{stepX > 0 ? clip.x : clip.x + clip.w + stepX, clip.y, std::abs(stepX),
                                 clip.h};
            DrawGround(*camera, flat, strip, shiftX, shiftY);
        }
        if (stepY != 0) {
            const SDL_Rect strip{clip.x, stepY > 0 ? clip.y : clip.y + clip.h + stepY, clip.w,
                                 std::abs(stepY)};
            DrawGround(*camera, flat, strip, shiftX, shiftY);
        }
        // The scrolled picture was built in _spare because a texture cannot be copied onto itself
        // while it is the target. Signature and anchor stay as they are; the scroll alone records
        // the new place.
        std::swap(_background, _spare);
        _scrollX = scrollX;
        _scrollY = scrollY;
    } else if (DrawInto(_background)) {
        DrawGround(*camera, flat, clip, 0.0f, 0.0f);
        _backgroundSignature = std::move(signature);
        // The layer now shows the ground exactly for this camera position, so later movement is
        // measured from here.
        _anchorX = static_cast<double>(eye.X);
        _anchorZ = static_cast<double>(eye.Z);
        _scrollX = 0;
        _scrollY = 0;
    }
    if (_pictures.StandInsThisFrame() != standIns) {
        // Tiles drawn from a nearby size after a zoom: drawn whole again once they are rasterised.
        _backgroundSignature.clear();
    }
    // Goes back to the target that was active before, the output or the layer under a shade, and
    // restores the clip lost by switching.
    DrawInto(_target);
    SetClip(clip);
    return true;
}

// Layers are as large as the output, so source and target are the same rectangle and the copy
// neither scales nor blends.
void WorldRenderer::CopyLayer(SDL_Texture* layer, const SDL_Rect& area) {
    Copy(layer, &area, ToFRect(area), SDL_Color{255, 255, 255, 255}, 0.0, SDL_BLENDMODE_NONE);
}

// Makes a layer, or the output for null, the target. If SDL refuses, _currentTarget keeps naming
// the target still in use.
bool WorldRenderer::DrawInto(SDL_Texture* layer) {
    if (SDL_SetRenderTarget(_renderer, layer) != 0) {
        return false;
    }
    _currentTarget = layer;
    if (layer != nullptr) {
        // A layer keeps its address when its contents change. The raised version lets a recorded
        // copy of it be told from last frame's copy of the older contents.
        ++_layerVersions[layer];
    }
    return true;
}

// A missing source stands for the whole texture. Without an explicit blend mode the texture's
// present one is written into the operation, as it may have been changed by the time a recorded
// operation is issued.
void WorldRenderer::Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target,
                         SDL_Color color, double rotation, std::optional<SDL_BlendMode> blend) {
    DrawList::Op op;
    op.Texture = texture;
    if (source != nullptr) {
        op.WholeSource = false;
        op.Source = *source;
    }
    op.Target = target;
    op.Rotation = rotation;
    op.Color = color;
    if (blend) {
        op.Blend = *blend;
    } else {
        SDL_GetTextureBlendMode(texture, &op.Blend);
    }
    Emit(op);
}

void WorldRenderer::Fill(const SDL_Rect* rects, int count, Color color, Uint8 alpha) {
    DrawList::Op op;
    op.Fill = true;
    // Rectangles beyond the operation's fixed room are dropped. The callers here pass at most
    // four.
    op.RectCount = std::min(count, static_cast<int>(op.Rects.size()));
    std::copy(rects, rects + op.RectCount, op.Rects.begin());
    op.Color = SDL_Color{color.R, color.G, color.B, alpha};
    // An opaque fill needs no blending, and the software renderer copies it much faster.
    op.Blend = alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    Emit(op);
}

// Takes the operation by value because it completes it with clip and version.
void WorldRenderer::Emit(DrawList::Op op) {
    op.Clipped = _clipped;
    op.Clip = _clip;
    // Drawing into a layer is issued at once even while recording: the layer's pixels have to be
    // there before the recorded copy of it runs in ShowFrame.
    if (_recording && _currentTarget == nullptr) {
        if (auto version = _layerVersions.find(op.Texture); version != _layerVersions.end()) {
            op.Version = version->second;
        }
        _frame.Add(op);
        return;
    }
    DrawList::Issue(_renderer, op, nullptr);
    ++_drawCalls;
}

// Brings the output from the previous frame to this one. It expects a complete recording in _frame
// and leaves that in _shown for the next comparison.
void WorldRenderer::ShowFrame() {
    const SDL_Rect whole{0, 0, _view.OutputWidth, _view.OutputHeight};
    _changedAreas = DrawList::Changed(_shown, _frame, whole);
    const std::vector<SDL_Rect>& areas = _changedAreas;
    _changed = !areas.empty();
    // Where the frame shown is kept: the frame layer, or the output itself.
    SDL_Texture* kept = _outputKeepsPixels ? nullptr : _frameLayer.Texture;
    if (_changed && DrawInto(kept)) {
        const std::vector<DrawList::Op>& ops = _frame.Ops();
        const auto reaches = [&areas](const DrawList::Op& op) {
            return std::any_of(areas.begin(), areas.end(), [&op](const SDL_Rect& area) {
                return SDL_HasIntersection(&op.Bounds, &area);
            });
        };
        // _spare serves as scratch paper here. Its contents are free to be lost, since the scroll
        // in DrawBackground repaints the whole canvas part of it before use.
        if (_softwareRenderer && _spare != nullptr && DrawInto(_spare)) {
            // The software renderer samples a clipped copy of a scaled picture differently: such
            // a copy that reaches the changed areas is drawn whole aside, the others within the
            // areas, and only the areas copied in.
            for (const DrawList::Op& op : ops) {
                if (!reaches(op)) {
                    continue;
                }
                if (!op.Exact) {
                    DrawList::Issue(_renderer, op, nullptr);
                    ++_drawCalls;
                    continue;
                }
                for (const SDL_Rect& area : areas) {
                    if (SDL_HasIntersection(&op.Bounds, &area)) {
                        DrawList::Issue(_renderer, op, &area);
                        ++_drawCalls;
                    }
                }
            }
            // Only the changed areas are taken over, so whatever the unclipped copies painted
            // around them on _spare does not reach the kept frame.
            DrawInto(kept);
            SDL_RenderSetClipRect(_renderer, nullptr);
            SDL_SetTextureBlendMode(_spare, SDL_BLENDMODE_NONE);
            for (const SDL_Rect& area : areas) {
                SDL_RenderCopy(_renderer, _spare, &area, &area);
                ++_drawCalls;
            }
        } else {
            // For each area the operations run in their recorded order, so pieces that overlap
            // cover one another as they would in a full drawing.
            for (const SDL_Rect& area : areas) {
                for (const DrawList::Op& op : ops) {
                    if (SDL_HasIntersection(&op.Bounds, &area)) {
                        DrawList::Issue(_renderer, op, &area);
                        ++_drawCalls;
                    }
                }
            }
        }
    }
    DrawInto(nullptr);
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (kept != nullptr) {
        SDL_SetTextureBlendMode(kept, SDL_BLENDMODE_NONE);
        // The output does not keep its pixels in this case, so the whole kept frame is copied even
        // when no area changed.
        SDL_RenderCopy(_renderer, kept, nullptr, nullptr);
        ++_drawCalls;
    }
    // What _frame receives here is the older list; Draw clears it before recording again.
    std::swap(_shown, _frame);
}

// Draws from back to front: ground, standing sprites, particles, labels. Without a camera nothing
// in the scene can be placed, and the sky alone appears.
void WorldRenderer::DrawScene(const World& world) {
    const Camera* camera = Camera::Main(world);
    std::vector<SceneSprite*> flat;
    std::vector<SceneSprite*> standing;
    if (camera != nullptr) {
        // Splitting one ordered list keeps the drawing order within both groups, while the flat
        // sprites as a whole go beneath the standing ones.
        for (SceneSprite* sprite : SceneSprite::InDrawOrder(world)) {
            (sprite->Flat ? flat : standing).push_back(sprite);
        }
    }
    // When this is false, the background was already drawn straight to the target and there is no
    // layer to copy.
    if (DrawBackground(camera, flat)) {
        CopyLayer(_background, _canvasClip);
    }
    if (camera == nullptr) {
        return;
    }
    for (const SceneSprite* sprite : standing) {
        DrawSprite(*sprite, *camera);
    }
    for (const ParticleEffect* effect : ComponentRegistry<ParticleEffect>::InWorld(world)) {
        // Effects with a RectTransform belong to the interface; DrawNode draws them at their place
        // in the tree.
        if (effect->gameObject().GetComponent<RectTransform>() != nullptr || !effect->IsPlaying()) {
            continue;
        }
        const Camera::Point origin = camera->ToCanvas(ScenePosition(effect->gameObject()));
        DrawParticles(*effect, _view.ToPixelX(origin.X), _view.ToPixelY(origin.Y), _view.Scale, 1.0f);
    }
    for (const SceneLabel* label : ComponentRegistry<SceneLabel>::InWorld(world)) {
        if (label->Text.empty()) {
            continue;
        }
        const AnimatorPose pose = ScenePose(label->gameObject());
        const Camera::Point point = camera->ToCanvas(ScenePosition(label->gameObject()));
        const float centreX = _view.ToPixelX(point.X + pose.OffsetX);
        const float bottom = _view.ToPixelY(point.Y + pose.OffsetY);
        TextStyle style;
        style.PixelSize = std::max(1, Round(label->FontSize * _view.Scale));
        style.Bold = label->Bold;
        style.Color = SDL_Color{label->TextColor.R, label->TextColor.G, label->TextColor.B, 255};
        const TextTexture* text = _texts.Get(label->Text, style);
        if (text == nullptr) {
            continue;
        }
        const float alpha = pose.Alpha * static_cast<float>(label->TextColor.A) / 255.0f;
        // The label's point is the middle of its lower edge: a text of 60 by 20 at point 200, 100
        // covers X 170 to 230 and Y 80 to 100.
        const SDL_FRect box{centreX - static_cast<float>(text->Width) * 0.5f,
                            bottom - static_cast<float>(text->Height), static_cast<float>(text->Width),
                            static_cast<float>(text->Height)};
        if (!Intersects(box, _canvasClip)) {
            continue;
        }
        if (label->OutlineColor.A > 0) {
            TextStyle outline = style;
            // A twelfth of the letter size, at least one pixel: 24 pixel letters get 2, and 5
            // pixel letters get 1 where rounding would give 0.
            outline.Outline = std::max(1, Round(static_cast<float>(style.PixelSize) / 12.0f));
            outline.Color =
                SDL_Color{label->OutlineColor.R, label->OutlineColor.G, label->OutlineColor.B, 255};
            if (const TextTexture* back = _texts.Get(label->Text, outline)) {
                // The outlined text is a larger picture. Centring it on the middle of the plain
                // one makes it stand out equally on opposite sides, and it has to be copied first
                // to lie behind.
                const SDL_FRect backBox{centreX - static_cast<float>(back->Width) * 0.5f,
                                        box.y + box.h * 0.5f - static_cast<float>(back->Height) * 0.5f,
                                        static_cast<float>(back->Width), static_cast<float>(back->Height)};
                Copy(back->Texture, nullptr, backBox,
                     SDL_Color{255, 255, 255,
                               AlphaByte(alpha * static_cast<float>(label->OutlineColor.A) / 255.0f)});
            }
        }
        Copy(text->Texture, nullptr, box, SDL_Color{255, 255, 255, AlphaByte(alpha)});
    }
}

// Walks the tree once for the given part: everything, up to and including the shade, or what
// follows it. The pass and the shade are fields so that the recursion need not carry them, and
// they are reset afterwards for the next full drawing.
void WorldRenderer::DrawCanvas(const GameObject& canvas, CanvasPass pass, const GameObject* dim) {
    NodeState state;
    state.Clip = _canvasClip;
    _canvasPass = pass;
    _dim = dim;
    _passedDim = false;
    DrawNode(canvas, state);
    _canvasPass = CanvasPass::Everything;
    _dim = nullptr;
    SetClip(_canvasClip);
}

// Draws an object's image, slider, label and particles, then its children over them. The state is
// passed by value: what an object changes in it reaches its descendants but not its siblings.
void WorldRenderer::DrawNode(const GameObject& object, NodeState state) {
    if (!object.ActiveSelf()) {
        return;
    }
    const auto* layout = object.GetComponent<RectTransform>();
    const auto* animator = object.GetComponent<Animator>();
    const auto* button = object.GetComponent<Button>();
    // Objects without a RectTransform stand for the whole canvas. They draw no image or label, and
    // their own scale is ignored, but their alpha still reaches the children.
    Rect rect{0.0f, 0.0f, Canvas::Width, _view.CanvasHeight};
    if (layout != nullptr) {
        rect = layout->CanvasRect();
    }
    float scale = animator != nullptr ? animator->Pose().Scale : 1.0f;
    if (button != nullptr && button->IsPressed() && button->Interactable) {
        scale *= PressedScale;
    }
    if (scale != 1.0f && layout != nullptr) {
        const float centreX = state.OriginX + rect.CenterX() * state.Scale;
        const float centreY = state.OriginY + rect.CenterY() * state.Scale;
        // Moves the origin so that the centre stays put. With origin 0, scale 1, a centre at 100
        // and a factor of 0.5, the new origin is 50, and 50 + 100 * 0.5 is 100 again.
        state.OriginX = state.OriginX * scale + centreX * (1.0f - scale);
        state.OriginY = state.OriginY * scale + centreY * (1.0f - scale);
        state.Scale *= scale;
    }
    if (animator != nullptr) {
        state.Alpha *= animator->Pose().Alpha;
    }
    if (state.Alpha <= 0.002f) {
        return;
    }
    if (button != nullptr && !button->Interactable) {
        // Passed down to the children, so a label anywhere inside a disabled button takes its
        // disabled text colour.
        state.DisabledButton = button;
    }
    const SDL_FRect box = ToPixels(rect, state);
    if (_canvasPass == CanvasPass::UpToDim && _passedDim) {
        return;
    }
    // Before the shade the second pass still walks the tree without drawing, because the shade may
    // lie deep inside a branch. The value is taken before _passedDim can change below, so the
    // shade itself belongs to the first pass and its children to the second.
    const bool drawn = _canvasPass != CanvasPass::AfterDim || _passedDim;
    if (drawn && layout != nullptr && Intersects(box, state.Clip)) {
        const float rotation = animator != nullptr ? animator->Pose().Rotation : 0.0f;
        if (const auto* image = object.GetComponent<Image>()) {
            DrawImage(*image, box, state, rotation);
        }
        if (const auto* slider = object.GetComponent<Slider>()) {
            DrawSlider(*slider, box, state);
        }
        if (const auto* label = object.GetComponent<Label>()) {
            DrawLabel(*label, box, state);
        }
    }
    if (&object == _dim) {
        // What lies after the dimming in the tree is drawn over it.
        _passedDim = true;
    }
    if (const auto* effect = object.GetComponent<ParticleEffect>();
        drawn && effect != nullptr && effect->IsPlaying()) {
        DrawParticles(*effect, box.x + box.w * 0.5f, box.y + box.h * 0.5f, _view.Scale * state.Scale,
                      state.Alpha);
    }
    const auto* list = object.GetComponent<ScrollList>();
    if (list != nullptr && layout != nullptr) {
        // Set after the list's own picture is drawn, so it applies to the children alone. Cutting
        // it with the clip inherited from above keeps an inner list from drawing outside an outer
        // one.
        state.Clip =
            Intersection(state.Clip, SDL_Rect{Round(box.x), Round(box.y), Round(box.w), Round(box.h)});
        SetClip(state.Clip);
    }
    for (const GameObject* child : object.Children()) {
        DrawNode(*child, state);
    }
    if (list != nullptr && layout != nullptr) {
        SetClip(_canvasClip);
    }
}

void WorldRenderer::DrawImage(const Image& image, const SDL_FRect& box, const NodeState& state,
                              float rotation) {
    Color tint = image.Tint;
    // The button is inherited through the state, but the disabled colour applies just to the image
    // on the button's own object; icons inside it keep their tint. The tint's alpha is kept in
    // either case.
    if (state.DisabledButton != nullptr && &state.DisabledButton->gameObject() == &image.gameObject()) {
        tint = state.DisabledButton->DisabledColor.WithAlpha(tint.A);
    }
    const float alpha = state.Alpha * static_cast<float>(tint.A) / 255.0f;
    // Ends here for the outline too: an empty or fully transparent image shows no frame.
    if (image.Fill <= 0.0f || alpha <= 0.002f) {
        return;
    }
    if (!image.Sprite.empty()) {
        DrawPicture(image.Sprite, box, tint, alpha, image.PreserveAspect, false, rotation, image.Fill,
                    image.Direction);
        return;
    }
    const float radius = image.CornerRadius * _view.Scale * state.Scale;
    SDL_FRect filled = box;
    // A plain image is shortened before its corners are rounded, so the filled part has round ends
    // of its own. A box 200 wide, filled to 0.25 from the right, moves 150 to the right and
    // becomes 50 wide.
    if (image.Fill < 1.0f) {
        switch (image.Direction) {
        case FillDirection::LeftToRight:
            filled.w *= image.Fill;
            break;
        case FillDirection::RightToLeft:
            filled.x += filled.w * (1.0f - image.Fill);
            filled.w *= image.Fill;
            break;
        case FillDirection::BottomToTop:
            filled.y += filled.h * (1.0f - image.Fill);
            filled.h *= image.Fill;
            break;
        case FillDirection::TopToBottom:
            filled.h *= image.Fill;
            break;
        }
    }
    FillRoundedRect(filled, radius, tint, alpha);
    // Drawn around the full box rather than the filled part, so a bar keeps its frame while it
    // empties. Its alpha comes from the outline colour, not from the tint.
    if (image.OutlineWidth > 0.0f && image.Outline.A > 0) {
        OutlineRoundedRect(box, radius, std::max(1.0f, image.OutlineWidth * _view.Scale * state.Scale),
                           image.Outline, state.Alpha * static_cast<float>(image.Outline.A) / 255.0f);
    }
}

// Fits, rasterises, stretches and crops a picture in that order, then copies it tinted. Boxes
// under half a pixel are left out, as they would round to a size of zero.
void WorldRenderer::DrawPicture(const std::string& picture, SDL_FRect box, Color tint, float alpha,
                                bool keepAspect, bool standing, float rotation, float fill,
                                FillDirection direction, float stretch) {
    if (picture.empty() || box.w < 0.5f || box.h < 0.5f) {
        return;
    }
    if (keepAspect) {
        const auto aspect = _pictures.Aspect(picture);
        if (!aspect) {
            return;
        }
        // Aspect is width over height. In a box of 100 by 100 an aspect of 2 gives 100 by 50,
        // moved down by 50 when standing and by 25 otherwise; an aspect of 0.5 gives 50 by 100,
        // moved right by 25.
        const float width = std::min(box.w, box.h * *aspect);
        const float height = width / *aspect;
        box.x += (box.w - width) * 0.5f;
        box.y += standing ? box.h - height : (box.h - height) * 0.5f;
        box.w = width;
        box.h = height;
    }
    // Stretched pictures are rasterised at the stretched size, so they too copy pixel for pixel.
    SDL_Texture* texture = _pictures.Get(picture, Round(box.w), keepAspect ? 0 : Round(box.h));
    // Follows the request for the texture on purpose: the changing stretch of a breathing object
    // would otherwise ask for a new size again and again. A factor of 1.1 lifts the top of a box
    // 100 high by 10 and leaves its foot in place.
    if (stretch != 1.0f) {
        box.y += box.h * (1.0f - stretch);
        box.h *= stretch;
    }
    if (texture == nullptr) {
        return;
    }
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    SDL_Rect source{0, 0, textureWidth, textureHeight};
    if (fill < 1.0f) {
        // Source and box are cut by the same share, so the picture is cropped and not squeezed.
        // Filled to 0.25 from the right, a texture 64 wide gives source X 48 and width 16, and a
        // box 128 wide moves by 96 and becomes 32 wide.
        const float kept = std::clamp(fill, 0.0f, 1.0f);
        switch (direction) {
        case FillDirection::LeftToRight:
            source.w = Round(static_cast<float>(textureWidth) * kept);
            box.w *= kept;
            break;
        case FillDirection::RightToLeft:
            source.w = Round(static_cast<float>(textureWidth) * kept);
            source.x = textureWidth - source.w;
            box.x += box.w * (1.0f - kept);
            box.w *= kept;
            break;
        case FillDirection::BottomToTop:
            source.h = Round(static_cast<float>(textureHeight) * kept);
            source.y = textureHeight - source.h;
            box.y += box.h * (1.0f - kept);
            box.h *= kept;
            break;
        case FillDirection::TopToBottom:
            source.h = Round(static_cast<float>(textureHeight) * kept);
            box.h *= kept;
            break;
        }
        // A small share can round to no pixels at all, which leaves nothing to copy.
        if (source.w <= 0 || source.h <= 0) {
            return;
        }
    }
    Copy(texture, &source, box, SDL_Color{tint.R, tint.G, tint.B, AlphaByte(alpha)},
         static_cast<double>(rotation));
}

// Finds the size and wording that fit the rectangle, then aligns the finished texture in it. Each
// trial goes through the text cache, so a label that stays the same finds its textures and cuts
// there on later frames.
void WorldRenderer::DrawLabel(const Label& label, const SDL_FRect& box, const NodeState& state) {
    if (label.Text.empty()) {
        return;
    }
    Color color = label.TextColor;
    if (state.DisabledButton != nullptr) {
        color = state.DisabledButton->DisabledTextColor.WithAlpha(color.A);
    }
    const float alpha = state.Alpha * static_cast<float>(color.A) / 255.0f;
    if (alpha <= 0.002f) {
        return;
    }
    // Texts are drawn at the canvas's scale and then scaled with their animation, so a pulse does
    // not draw the text again every frame.
    const float availableWidth = box.w / state.Scale;
    const float availableHeight = box.h / state.Scale;
    TextStyle style;
    style.PixelSize = std::max(1, Round(label.FontSize * _view.Scale));
    style.Bold = label.Bold;
    style.Color = SDL_Color{color.R, color.G, color.B, 255};
    if (label.Wrap) {
        style.WrapWidth = std::max(1, Round(availableWidth));
        style.WrapAlign = label.Align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                          : label.Align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_CENTER;
    }
    // Points at the label's text or at a cut string owned by the text cache. The cache drops such
    // strings in EndFrame at the earliest, so the pointer holds for this call.
    const std::string* shown = &label.Text;
    const TextTexture* text = _texts.Get(*shown, style);
    if (text == nullptr) {
        return;
    }
    const int smallest = std::max(1, Round(label.MinFontSize * _view.Scale));
    if (label.ShrinkToFit && !label.Wrap) {
        // A line shrinks to fit across and to keep its letters within the rect's height; what still
        // does not fit at the smallest size is cut with an ellipsis.
        int fitting = style.PixelSize;
        if (static_cast<float>(text->Width) > availableWidth + 0.5f) {
            // Width grows roughly in step with the letter size: at 20 pixels a text 200 wide with
            // room for 150 goes to 15. The cast rounds down, so the estimate errs towards fitting.
            fitting = static_cast<int>(static_cast<float>(style.PixelSize) * availableWidth /
                                       static_cast<float>(text->Width));
        }
        fitting = std::min(fitting, static_cast<int>(availableHeight + 0.5f));
        if (fitting < style.PixelSize) {
            style.PixelSize = std::max(smallest, fitting);
            text = _texts.Get(*shown, style);
        }
        // Still too wide when the smallest size stopped the shrinking, or when the smaller letters
        // did not shrink in exact proportion.
        if (text != nullptr && static_cast<float>(text->Width) > availableWidth + 0.5f) {
            shown =
                &_texts.FitLine(label.Text, style.PixelSize, style.Bold, static_cast<int>(availableWidth));
            text = _texts.Get(*shown, style);
        }
    }
    if (label.ShrinkToFit && label.Wrap) {
        // A paragraph shrinks a step at a time until its lines fit the rect's height, and is cut
        // after its last whole word that fits when even the smallest size is too tall.
        // A word wider than the line would be broken in two: the paragraph shrinks for it too.
        const auto tooBig = [&] {
            // Reads text and style by reference, so each turn of the loop judges the size just
            // tried.
            return static_cast<float>(text->Height) > availableHeight + 0.5f ||
                   _texts.WidestWord(*shown, style.PixelSize, style.Bold) > style.WrapWidth;
        };
        while (text != nullptr && tooBig() && style.PixelSize > smallest) {
            // Whole-number steps of a tenth: 20, 18, 16, 14, 12. The division rounds down, so the
            // size drops by at least one each time, and the loop ends at the smallest size.
            style.PixelSize = std::max(smallest, style.PixelSize * 9 / 10);
            text = _texts.Get(*shown, style);
        }
        // Height alone leads to a cut; removing words from the end would not cure a single word
        // that is too wide.
        if (text != nullptr && static_cast<float>(text->Height) > availableHeight + 0.5f) {
            shown = &_texts.FitParagraph(label.Text, style, static_cast<int>(availableHeight));
            text = _texts.Get(*shown, style);
        }
    }
    if (text == nullptr) {
        return;
    }
    // The texture has the canvas's scale, so the node's animation scale is applied here, to the
    // size it is copied at.
    const float width = static_cast<float>(text->Width) * state.Scale;
    const float height = static_cast<float>(text->Height) * state.Scale;
    SDL_FRect target{box.x, box.y, width, height};
    if (label.Align == TextAlign::Center) {
        target.x = box.x + (box.w - width) * 0.5f;
    } else if (label.Align == TextAlign::Right) {
        target.x = box.x + box.w - width;
    }
    if (label.VAlign == VerticalAlign::Middle) {
        target.y = box.y + (box.h - height) * 0.5f;
    } else if (label.VAlign == VerticalAlign::Bottom) {
        target.y = box.y + box.h - height;
    }
    // Whole pixels keep unscaled text sharp.
    if (state.Scale == 1.0f) {
        target.x = std::round(target.x);
        target.y = std::round(target.y);
    }
    if (_recordTexts) {
        // The letters fill the em of each line; the font's line height adds room above and below.
        const float room = std::max(0.0f, static_cast<float>(_texts.LineHeight(style.PixelSize, style.Bold) -
                                                             style.PixelSize)) *
                           0.5f * state.Scale;
        const SDL_FRect letters{target.x, target.y + room, target.w, std::max(0.0f, target.h - 2.0f * room)};
        const SDL_Rect clip = state.Clip;
        const bool wordsWhole =
            !label.Wrap || _texts.WidestWord(*shown, style.PixelSize, style.Bold) <= style.WrapWidth;
        // Holds a pointer to the label, so the record is of use only while that label exists. Draw
        // empties the list at the start of the next frame.
        _drawnTexts.push_back(DrawnText{&label, *shown, box, letters, Intersects(letters, clip), wordsWhole});
    }
    Copy(text->Texture, nullptr, target, SDL_Color{255, 255, 255, AlphaByte(alpha)});
}

// The track is drawn at full width and the fill over its left part. FillRoundedRect limits the
// radius to half the shorter side, so a nearly empty slider still gets a valid shape.
void WorldRenderer::DrawSlider(const Slider& slider, const SDL_FRect& box, const NodeState& state) {
    const float radius = slider.CornerRadius * _view.Scale * state.Scale;
    FillRoundedRect(box, radius, slider.TrackColor,
                    state.Alpha * static_cast<float>(slider.TrackColor.A) / 255.0f);
    if (slider.Value() > 0.0f) {
        SDL_FRect filled = box;
        filled.w *= slider.Value();
        FillRoundedRect(filled, radius, slider.FillColor,
                        state.Alpha * static_cast<float>(slider.FillColor.A) / 255.0f);
    }
}

void WorldRenderer::DrawParticles(const ParticleEffect& effect, float originX, float originY, float scale,
                                  float alpha) {
    for (const Particle& particle : effect.Particles()) {
        const float size = effect.SizeOf(particle) * scale;
        // Particles under half a pixel would hardly show and are skipped before any colour or
        // texture work.
        if (size < 0.5f) {
            continue;
        }
        const Color color = effect.ColorOf(particle);
        const float x = originX + particle.X * scale;
        const float y = originY + particle.Y * scale;
        const SDL_FRect box{x - size * 0.5f, y - size * 0.5f, size, size};
        if (!Intersects(box, _canvasClip)) {
            continue;
        }
        const float particleAlpha = alpha * static_cast<float>(color.A) / 255.0f;
        if (!effect.Sprite.empty()) {
            DrawPicture(effect.Sprite, box, color, particleAlpha, true, false, 0.0f);
            continue;
        }
        // A particle without a picture borrows the filled disc made for rounded corners. Its
        // radius is rounded to keep the number of discs small: a size of 7.4 uses the disc of
        // radius 4, copied into a box of 7.4.
        SDL_Texture* dot = Corner(std::max(1, Round(size * 0.5f)), 0);
        if (dot == nullptr) {
            continue;
        }
        Copy(dot, nullptr, box, SDL_Color{color.R, color.G, color.B, AlphaByte(particleAlpha)});
    }
}

// Gives a white disc of the radius, or a ring of the given thickness when ring is above 0, in a
// square of twice the radius. White takes on any colour when copied with a tint, so one texture
// serves all colours. The textures stay until the destructor.
SDL_Texture* WorldRenderer::Corner(int radius, int ring) {
    const auto key = std::make_pair(radius, ring);
    if (auto found = _corners.find(key); found != _corners.end()) {
        return found->second;
    }
    const std::string size = std::to_string(2 * radius);
    const std::string centre = std::to_string(radius);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" height=\"" + size +
                      "\" viewBox=\"0 0 " + size + " " + size + "\">";
    if (ring > 0) {
        // A stroke spreads equally to both sides of its circle, so the circle is drawn half a
        // thickness inside: radius 10 and ring 2 give a circle of 9 that covers 8 to 10.
        svg += "<circle cx=\"" + centre + "\" cy=\"" + centre + "\" r=\"" +
               std::to_string(static_cast<float>(radius) - static_cast<float>(ring) * 0.5f) +
               "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"" + std::to_string(ring) + "\"/>";
    } else {
        svg += "<circle cx=\"" + centre + "\" cy=\"" + centre + "\" r=\"" + centre + "\" fill=\"#ffffff\"/>";
    }
    svg += "</svg>";
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, 2 * radius, 2 * radius);
    // The image loader does not close the stream. The stream reads straight from the svg string,
    // which therefore has to live until the picture is loaded.
    SDL_RWclose(stream);
    SDL_Texture* texture = nullptr;
    if (surface != nullptr) {
        texture = SDL_CreateTextureFromSurface(_renderer, surface);
        SDL_FreeSurface(surface);
    }
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    // A failure is stored as null too, so it is not tried again; FillRoundedRect then falls back
    // to square corners.
    _corners.emplace(key, texture);
    return texture;
}

void WorldRenderer::FillRoundedRect(const SDL_FRect& box, float radius, Color color, float alpha) {
    // Whole pixels, so the corner pieces and the bands meet without seams or double blending.
    const int left = Round(box.x);
    const int top = Round(box.y);
    const int right = Round(box.x + box.w);
    const int bottom = Round(box.y + box.h);
    const int width = right - left;
    const int height = bottom - top;
    if (width <= 0 || height <= 0) {
        return;
    }
    const Uint8 alphaByte = AlphaByte(alpha);
    // A corner can take up at most half the shorter side: in a box of 30 by 10 a radius of 12
    // becomes 5, which gives round ends.
    const int r = std::clamp(Round(radius), 0, std::min(width, height) / 2);
    SDL_Texture* corner = r >= 1 ? Corner(r, 0) : nullptr;
    if (corner == nullptr) {
        const SDL_Rect whole{left, top, width, height};
        Fill(&whole, 1, color, alphaByte);
        return;
    }
    // Three bands and four corners cover the box without overlap, which a translucent colour needs
    // to look even. For 100 by 40 with radius 10 these are 80 by 40, twice 10 by 20 and four
    // corners of 10 by 10, together the full 4000 pixels.
    const SDL_Rect bands[3] = {{left + r, top, width - 2 * r, height},
                               {left, top + r, r, height - 2 * r},
                               {right - r, top + r, r, height - 2 * r}};
    Fill(bands, 3, color, alphaByte);
    CopyCorners(corner, left, top, right, bottom, r, SDL_Color{color.R, color.G, color.B, alphaByte});
}

// Cuts a texture of twice r into quarters and puts each at its matching corner, pixel for pixel. A
// ring from Corner works as well as a disc, since both fill the same square.
void WorldRenderer::CopyCorners(SDL_Texture* disc, int left, int top, int right, int bottom, int r,
                                SDL_Color color) {
    const SDL_Rect sources[4] = {{0, 0, r, r}, {r, 0, r, r}, {0, r, r, r}, {r, r, r, r}};
    const SDL_Rect targets[4] = {
        {left, top, r, r}, {right - r, top, r, r}, {left, bottom - r, r, r}, {right - r, bottom - r, r, r}};
    for (int i = 0; i < 4; ++i) {
        Copy(disc, &sources[i], ToFRect(targets[i]), color);
    }
}

void WorldRenderer::OutlineRoundedRect(const SDL_FRect& box, float radius, float lineWidth, Color color,
                                       float alpha) {
    const int left = Round(box.x);
    const int top = Round(box.y);
    const int right = Round(box.x + box.w);
    const int bottom = Round(box.y + box.h);
    const int width = right - left;
    const int height = bottom - top;
    const int line = std::max(1, Round(lineWidth));
    // Leaves out boxes with no inside between the lines. It also ensures that half the shorter
    // side is at least the line, which the clamp below needs for its limits to be in order.
    if (width <= 2 * line || height <= 2 * line) {
        return;
    }
    const Uint8 alphaByte = AlphaByte(alpha);
    // The radius is at least the line's thickness, so the line fits inside the corner pieces.
    const int r = std::clamp(std::max(Round(radius), line), line, std::min(width, height) / 2);
    const SDL_Rect edges[4] = {{left + r, top, width - 2 * r, line},
                               {left + r, bottom - line, width - 2 * r, line},
                               {left, top + r, line, height - 2 * r},
                               {right - line, top + r, line, height - 2 * r}};
    Fill(edges, 4, color, alphaByte);
    // If the ring could not be made, the four straight edges stand alone with open corners.
    if (SDL_Texture* ring = Corner(r, line)) {
        CopyCorners(ring, left, top, right, bottom, r, SDL_Color{color.R, color.G, color.B, alphaByte});
    }
}
