#pragma once

#include "engine/Picture.h"
#include "engine/sdl/AssetReader.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

// The SVG pictures of the game rasterised at the size the screen needs, so they stay crisp at any
// window size and zoom and are copied pixel for pixel (the software renderer's scaled copies are
// several times slower). While the camera zooms, only a few pictures a frame are rasterised anew
// and the others are drawn scaled from their nearest size until their turn. Textures not drawn
// for a while are freed. Owned by the renderer; it must not outlive it.
class PictureCache {
public:
    PictureCache(SDL_Renderer* renderer, const AssetReader& assets) : _renderer(renderer), _assets(assets) {}
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture rasterised `width` pixels wide, keeping its own proportions, or stretched to
    // `height` when that is above 0 (flat scene sprites lie foreshortened). When this frame's
    // rasterising is spent, the nearest size it already has stands in. nullptr when the asset is
    // missing or unreadable (logged once per name).
    SDL_Texture* Get(const Picture& picture, int width, int height = 0);
    // The picture's width divided by its height, or nothing when it is missing.
    std::optional<float> Aspect(const Picture& picture);
    void EndFrame();
    // How many textures were freed so far (a freed address may come back for another).
    std::uint64_t Freed() const { return _freed; }
    std::size_t TextureCount() const { return _textures.size(); }
    // How many times this frame a nearer size stood in for the one asked for.
    int StandInsThisFrame() const { return _standInsThisFrame; }

    // New rasterisations a frame when another size of the picture could stand in.
    static constexpr int RasterisationsPerFrame = 6;

private:
    struct Entry {
        SDL_Texture* Texture = nullptr;
        std::uint64_t LastUsedFrame = 0;
        std::size_t Bytes = 0;
    };
    const std::string* Source(const Picture& picture);
    SDL_Texture* Nearest(const Picture& picture, int width);
    // The proportions the picture's source declares, if it does.
    static std::optional<float> DeclaredAspect(const std::string& source);
    // Notes where a freshly drawn picture is opaque, for the tap test.
    void RecordShape(const Picture& picture, SDL_Surface& drawn);
    SDL_Surface* Rasterise(const std::string& source, int width, int height);

    SDL_Renderer* _renderer;
    const AssetReader& _assets;
    std::unordered_map<std::string, std::optional<std::string>> _sources;
    std::unordered_map<std::string, float> _aspects;
    std::map<std::tuple<std::string, int, int>, Entry> _textures;
    std::set<std::string> _reported;
    std::uint64_t _frame = 0;
    int _rasterisedThisFrame = 0;
    int _standInsThisFrame = 0;
    std::size_t _bytes = 0;
    std::uint64_t _freed = 0;
};
