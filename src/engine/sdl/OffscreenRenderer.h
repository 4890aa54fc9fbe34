#pragma once

#include <cstdint>
#include <memory>
#include <string>

class World;
class WorldRenderer;

// Draws a world into a software surface in memory, with SDL's dummy video driver, so screenshots
// and tests need no display. The header keeps SDL out of its users.
class OffscreenRenderer {
public:
    // A surface of that many pixels; `dataFolder` as for the window (pictures from DIR/art).
    OffscreenRenderer(int width, int height, std::string dataFolder = {});
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // False when SDL or the surface could not be made; Error() says why.
    bool Ok() const;
    const std::string& Error() const { return _error; }
    int Width() const { return _width; }
    int Height() const { return _height; }

    // Draws one frame of the world into the surface.
    void Render(World& world);
    // Writes the surface as a PNG file; false, with Error(), on failure.
    bool SavePng(const std::string& path);
    // The colour of a pixel as 0xRRGGBB.
    std::uint32_t PixelAt(int x, int y) const;
    WorldRenderer& Renderer();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    int _width;
    int _height;
    std::string _error;
};
