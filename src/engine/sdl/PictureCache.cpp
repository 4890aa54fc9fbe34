/*
 * Turns SVG sources into textures keyed by picture, width and height, and keeps them within a
 * memory budget. Get looks for the exact size first, then falls back on a nearby size if the
 * frame's rasterising is spent, and otherwise reads, rasterises and uploads the picture. EndFrame
 * must follow each frame's drawing: it renews the rasterising allowance and is where old textures
 * are freed, so a texture from Get should not be kept past it unchecked. Sources, proportions and
 * failures are remembered per picture, whatever the size.
 */
#include "engine/sdl/PictureCache.h"

#include "engine/PictureShapes.h"

#include "engine/Log.h"
#include "engine/Services.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Rasterised pictures are kept up to this many bytes (a few full screens at 1080 x 1920).
constexpr std::size_t MemoryBudget = 64u << 20;
// Eviction goes well below the budget, so that the next few new textures do not set it off again
// at once.
constexpr std::size_t MemoryAfterEviction = 48u << 20;
// Limits heights as well as widths.
constexpr int MaxWidth = 4096;

} // namespace

PictureCache::~PictureCache() {
    for (auto& [key, entry] : _textures) {
        SDL_DestroyTexture(entry.Texture);
    }
}

// Keys sort by picture, then width, then height, so all sizes of one picture lie side by side from
// (picture, 0, 0) on. Only widths are compared, and a tie keeps the narrower one met first: asked
// for 150 with 100 and 200 at hand, it returns 100.
SDL_Texture* PictureCache::Nearest(const Picture& picture, int width) {
    Entry* best = nullptr;
    int bestDistance = 0;
    for (auto it = _textures.lower_bound(std::make_tuple(picture, 0, 0));
         it != _textures.end() && std::get<0>(it->first) == picture; ++it) {
        const int distance = std::abs(std::get<1>(it->first) - width);
        if (best == nullptr || distance < bestDistance) {
            best = &it->second;
            bestDistance = distance;
        }
    }
    if (best == nullptr) {
        return nullptr;
    }
    // Standing in counts as use, which protects this texture from the coming EndFrame.
    best->LastUsedFrame = _frame;
    return best->Texture;
}

const std::string* PictureCache::Source(const Picture& picture) {
    auto found = _sources.find(picture);
    if (found == _sources.end()) {
        // A failed read is stored as an empty optional, so a missing file is looked for only once.
        found = _sources.emplace(picture, _assets.Read(picture + ".svg")).first;
        if (!found->second && _reported.insert(picture).second) {
            Services::Logger().Warning("picture not found: " + picture + ".svg");
        }
    }
    return found->second ? &*found->second : nullptr;
}

// The caller owns the returned surface; nullptr means that loading or stretching failed. For a
// picture that comes out 200 x 100, a height of 50 gives a stretched 200 x 50 copy, while 101 is
// within the one pixel allowed for rounding and returns the first surface as it is.
SDL_Surface* PictureCache::Rasterise(const std::string& source, int width, int height) {
    SDL_RWops* stream = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
    // A height of 0 keeps the picture's proportions.
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, 0);
    SDL_RWclose(stream);
    if (surface == nullptr || height <= 0 || std::abs(surface->h - height) <= 1) {
        return surface;
    }
    // The rasteriser keeps proportions; a foreshortened picture is stretched once, here, so that
    // every frame copies it pixel for pixel.
    SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, surface->format->format);
    if (stretched != nullptr && SDL_SoftStretchLinear(surface, nullptr, stretched, nullptr) != 0) {
        SDL_FreeSurface(stretched);
        stretched = nullptr;
    }
    SDL_FreeSurface(surface);
    return stretched;
}

std::optional<float> PictureCache::DeclaredAspect(const std::string& source) {
    // The width and height attributes of the <svg> element, as our pictures all declare them.
    const std::size_t start = source.find("<svg");
    const std::size_t end = source.find('>', start);
    if (start == std::string::npos || end == std::string::npos) {
        return std::nullopt;
    }
    const std::string head = source.substr(start, end - start);
    // The leading space keeps "stroke-width" from matching "width". The 3 skips that space, the
    // equals sign and the quote, and strtof stops at the first character that is no number, so
    // "120px" reads as 120. A missing attribute gives 0, which is refused below.
    const auto attribute = [&head](const char* name) {
        const std::size_t at = head.find(std::string(" ") + name + "=\"");
        return at == std::string::npos ? 0.0f
                                       : std::strtof(head.c_str() + at + std::strlen(name) + 3, nullptr);
    };
    const float width = attribute("width");
    const float height = attribute("height");
    if (!(width > 0.0f) || !(height > 0.0f)) {
        return std::nullopt;
    }
    return width / height;
}

void PictureCache::RecordShape(const Picture& picture, SDL_Surface& drawn) {
    // In this format the alpha is the top byte of each pixel, as the test below expects.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(&drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    if (surface == nullptr) {
        return;
    }
    PictureShapes::Mask mask;
    mask.PictureAspect = static_cast<float>(surface->w) / static_cast<float>(surface->h);
    mask.Width = PictureShapes::Resolution;
    // Rows follow the proportions so that cells stay about square: an aspect of 2 gives half as
    // many rows as columns. A very wide picture still gets one row.
    mask.Height = std::max(1, static_cast<int>(std::lround(PictureShapes::Resolution / mask.PictureAspect)));
    std::vector<bool> covered(static_cast<std::size_t>(mask.Width * mask.Height), false);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
        // Rounding down keeps the index in range: with 200 pixel rows and 50 cells, row 199 falls
        // in cell 49.
        const int cellY = y * mask.Height / surface->h;
        for (int x = 0; x < surface->w; ++x) {
            // Shadows and glows are faint: only what is drawn more than half opaque counts.
            if ((row[x] >> 24) > 128) {
                covered[static_cast<std::size_t>(cellY * mask.Width + x * mask.Width / surface->w)] = true;
            }
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    // Grown by a cell each way: a fingertip on the outline still counts.
    mask.Opaque.assign(covered.size(), false);
    // Reads `covered` but writes mask.Opaque, so a cell added by the growth cannot spread further
    // itself.
    for (int y = 0; y < mask.Height; ++y) {
        for (int x = 0; x < mask.Width; ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    near = nx >= 0 && ny >= 0 && nx < mask.Width && ny < mask.Height &&
                           covered[static_cast<std::size_t>(ny * mask.Width + nx)];
                }
            }
            mask.Opaque[static_cast<std::size_t>(y * mask.Width + x)] = near;
        }
    }
    PictureShapes::Record(picture, std::move(mask));
}

SDL_Texture* PictureCache::Get(const Picture& picture, int width, int height) {
    if (picture.empty()) {
        return nullptr;
    }
    const int exact = std::clamp(width, 1, MaxWidth);
    const int exactHeight = height > 0 ? std::clamp(height, 1, MaxWidth) : 0;
    const auto key = std::make_tuple(picture, exact, exactHeight);
    if (auto found = _textures.find(key); found != _textures.end()) {
        found->second.LastUsedFrame = _frame;
        return found->second.Texture;
    }
    // The allowance binds only when another size exists; a picture with none is rasterised anyway,
    // or it would be absent from the frame.
    if (_rasterisedThisFrame >= RasterisationsPerFrame) {
        if (SDL_Texture* standIn = Nearest(picture, exact)) {
            ++_standInsThisFrame;
            return standIn;
        }
    }
    ++_rasterisedThisFrame;
    const std::string* source = Source(picture);
    if (source == nullptr) {
        return nullptr;
    }
    SDL_Surface* surface = Rasterise(*source, exact, exactHeight);
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0) {
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
        if (_reported.insert(picture).second) {
            Services::Logger().Warning("picture could not be drawn: " + picture + ".svg: " + IMG_GetError());
        }
        // The picture now counts as missing, so later calls do not try to rasterise it again. This
        // also destroys the string `source` points to, which must not be used after it.
        _sources[picture] = std::nullopt;
        return nullptr;
    }
    // Only an unstretched surface shows the picture's own proportions and outline.
    if (exactHeight == 0) {
        // The declared proportions, not the rounded ones of this size: a small picture drawn at
        // two sizes must be fitted the same way at both.
        _aspects.emplace(picture, DeclaredAspect(*source).value_or(static_cast<float>(surface->w) /
                                                                   static_cast<float>(surface->h)));
        if (!PictureShapes::Has(picture)) {
            RecordShape(picture, *surface);
        }
    }
    // Four bytes a pixel: a 1080 x 1920 texture counts as 8,294,400 bytes, so the budget holds
    // about eight.
    const std::size_t bytes =
        static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4u;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Stand-ins are drawn scaled: smoothly.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // _bytes must stay the sum of the entries' Bytes, as EndFrame subtracts the same figure on
    // freeing.
    _bytes += bytes;
    _textures.emplace(key, Entry{texture, _frame, bytes});
    return texture;
}

std::optional<float> PictureCache::Aspect(const Picture& picture) {
    if (auto found = _aspects.find(picture); found != _aspects.end()) {
        return found->second;
    }
    const std::string* source = Source(picture);
    if (source == nullptr) {
        return std::nullopt;
    }
    if (const std::optional<float> declared = DeclaredAspect(*source)) {
        _aspects[picture] = *declared;
        return declared;
    }
    // Otherwise a tiny rasterisation tells the proportions.
    SDL_RWops* stream = SDL_RWFromConstMem(source->data(), static_cast<int>(source->size()));
    // Does not count against the frame's rasterisations. A surface of 32 x 16 gives an aspect of
    // 2.
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, 32, 0);
    SDL_RWclose(stream);
    if (surface == nullptr) {
        return std::nullopt;
    }
    const bool drawn = surface->w > 0 && surface->h > 0;
    const float aspect = drawn ? static_cast<float>(surface->w) / static_cast<float>(surface->h) : 1.0f;
    SDL_FreeSurface(surface);
    if (!drawn) {
        return std::nullopt;
    }
    _aspects[picture] = aspect;
    return aspect;
}

void PictureCache::EndFrame() {
    // From here on, the frame just drawn is _frame - 1.
    ++_frame;
    _rasterisedThisFrame = 0;
    _standInsThisFrame = 0;
    if (_bytes <= MemoryBudget) {
        return;
    }
    std::vector<std::pair<std::uint64_t, decltype(_textures)::iterator>> byAge;
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        byAge.emplace_back(it->second.LastUsedFrame, it);
    }
    std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [frame, it] : byAge) {
        // Entries run from least to most recently used, so the first one drawn in the frame just
        // ended means the rest were too. Those are kept even if memory stays above the target.
        if (_bytes <= MemoryAfterEviction || frame == _frame - 1) {
            break;
        }
        _bytes -= it->second.Bytes;
        SDL_DestroyTexture(it->second.Texture);
        ++_freed;
        // Erasing from a std::map leaves its other iterators valid, so the rest of byAge can still
        // be used.
        _textures.erase(it);
    }
}
