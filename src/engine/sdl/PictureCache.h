#pragma once

#include "engine/Picture.h"
#include "engine/sdl/AssetReader.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

// The SVG pictures of the game rasterised at the size the screen needs, so they stay crisp at any
// window size and zoom. Sizes are rounded up to steps, so a gliding zoom reuses textures; ones not
// drawn for a while are freed. Owned by the renderer; it must not outlive it.
class PictureCache {
public:
    PictureCache(SDL_Renderer* renderer, const AssetReader& assets) : _renderer(renderer), _assets(assets) {}
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture rasterised at least `width` pixels wide (keeping its own proportions), or nullptr
    // when the asset is missing or unreadable (logged once per name).
    SDL_Texture* Get(const Picture& picture, int width);
    // The picture's width divided by its height, or nothing when it is missing.
    std::optional<float> Aspect(const Picture& picture);
    void EndFrame();
    std::size_t TextureCount() const { return _textures.size(); }

    // The rasterised width used for a wanted width: steps of 16 pixels up to 256, then of 1/16.
    static int RoundedWidth(int width);

private:
    struct Entry {
        SDL_Texture* Texture = nullptr;
        std::uint64_t LastUsedFrame = 0;
    };
    const std::string* Source(const Picture& picture);

    SDL_Renderer* _renderer;
    const AssetReader& _assets;
    std::unordered_map<std::string, std::optional<std::string>> _sources;
    std::unordered_map<std::string, float> _aspects;
    std::map<std::pair<std::string, int>, Entry> _textures;
    std::set<std::string> _reported;
    std::uint64_t _frame = 0;
};
