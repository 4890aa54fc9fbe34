#include "engine/sdl/PictureCache.h"

#include "engine/Log.h"
#include "engine/Services.h"

#include <SDL_image.h>

#include <algorithm>

namespace {

constexpr std::uint64_t UnusedFramesBeforeEviction = 300;
constexpr int MaxWidth = 4096;

} // namespace

PictureCache::~PictureCache() {
    for (auto& [key, entry] : _textures) {
        SDL_DestroyTexture(entry.Texture);
    }
}

int PictureCache::RoundedWidth(int width) {
    width = std::clamp(width, 1, MaxWidth);
    const int step = width <= 256 ? 16 : std::max(16, width / 16);
    return (width + step - 1) / step * step;
}

const std::string* PictureCache::Source(const Picture& picture) {
    auto found = _sources.find(picture);
    if (found == _sources.end()) {
        found = _sources.emplace(picture, _assets.Read(picture + ".svg")).first;
        if (!found->second && _reported.insert(picture).second) {
            Services::Logger().Warning("picture not found: " + picture + ".svg");
        }
    }
    return found->second ? &*found->second : nullptr;
}

SDL_Texture* PictureCache::Get(const Picture& picture, int width) {
    if (picture.empty()) {
        return nullptr;
    }
    const int rounded = RoundedWidth(width);
    const auto key = std::make_pair(picture, rounded);
    if (auto found = _textures.find(key); found != _textures.end()) {
        found->second.LastUsedFrame = _frame;
        return found->second.Texture;
    }
    const std::string* source = Source(picture);
    if (source == nullptr) {
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(source->data(), static_cast<int>(source->size()));
    // A height of 0 keeps the picture's proportions.
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, rounded, 0);
    SDL_RWclose(stream);
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0) {
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
        if (_reported.insert(picture).second) {
            Services::Logger().Warning("picture could not be drawn: " + picture + ".svg: " + IMG_GetError());
        }
        _sources[picture] = std::nullopt;
        return nullptr;
    }
    _aspects[picture] = static_cast<float>(surface->w) / static_cast<float>(surface->h);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Smooth scaling between the rounded sizes.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    _textures.emplace(key, Entry{texture, _frame});
    return texture;
}

std::optional<float> PictureCache::Aspect(const Picture& picture) {
    if (auto found = _aspects.find(picture); found != _aspects.end()) {
        return found->second;
    }
    // A small rasterisation tells the proportions; it is kept, small icons reuse it.
    if (Get(picture, 64) == nullptr) {
        return std::nullopt;
    }
    return _aspects[picture];
}

void PictureCache::EndFrame() {
    ++_frame;
    if (_frame % 60 != 0) {
        return;
    }
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (_frame - it->second.LastUsedFrame > UnusedFramesBeforeEviction) {
            SDL_DestroyTexture(it->second.Texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}
