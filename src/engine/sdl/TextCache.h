#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

// A line or paragraph of text drawn once into a texture.
struct TextTexture {
    SDL_Texture* Texture = nullptr;
    int Width = 0;
    int Height = 0;
    std::uint64_t LastUsedFrame = 0;
};

// How a text is drawn: pixel size of the em, colour, face, the width to wrap at (0 for one line),
// an outline thickness in pixels (the text is then drawn in the outline colour, grown by it) and
// the alignment of wrapped lines.
struct TextStyle {
    int PixelSize = 16;
    SDL_Color Color{255, 255, 255, 255};
    bool Bold = false;
    int WrapWidth = 0;
    int Outline = 0;
    int WrapAlign = TTF_WRAPPED_ALIGN_LEFT;
};

// DejaVu Sans and its bold face at every pixel size asked for, and the textures of the texts
// drawn with them, keyed by text, size, colour, boldness and wrap width. Texts that stop being
// drawn (an old balance) are dropped after a while. Owned by the renderer; it must not outlive it.
class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // False when no font file was found (texts are then not drawn, and the log says so once).
    bool HasFonts() const { return !_regularPath.empty(); }
    // The texture of the text in that style, or nullptr for an empty text or no font.
    const TextTexture* Get(const std::string& text, const TextStyle& style);
    // The width in pixels of the text on one line.
    int MeasureWidth(const std::string& text, int pixelSize, bool bold);
    // The height of one line in pixels (the font's ascent and descent).
    int LineHeight(int pixelSize, bool bold);
    // The text cut to fit `width` pixels on one line, ending in "…" where it was cut.
    const std::string& FitLine(const std::string& text, int pixelSize, bool bold, int width);
    // The paragraph cut after the last whole word that keeps it within `height` pixels, ending in
    // "…" where it was cut.
    const std::string& FitParagraph(const std::string& text, const TextStyle& style, int height);
    // The width in pixels of the text's widest word (wrapping breaks a word wider than its line).
    int WidestWord(const std::string& text, int pixelSize, bool bold);
    // Marks the end of a frame; drops textures not drawn for a few seconds.
    void EndFrame();
    // How many textures were freed so far (a freed address may come back for another).
    std::uint64_t Freed() const { return _freed; }
    std::size_t TextureCount() const { return _textures.size(); }

    // Where the fonts are looked for, the first found wins.
    static std::string FindFont(bool bold);

private:
    TTF_Font* Font(int pixelSize, bool bold, int outline = 0);

    SDL_Renderer* _renderer;
    std::string _regularPath;
    std::string _boldPath;
    std::map<std::tuple<int, bool, int>, TTF_Font*> _fonts;
    std::unordered_map<std::string, TextTexture> _textures;
    // Cut texts by their text, style and room, so an overlong text is measured once.
    std::unordered_map<std::string, std::string> _fitted;
    std::unordered_map<std::string, int> _widestWords;
    std::uint64_t _frame = 0;
    std::uint64_t _freed = 0;
};
