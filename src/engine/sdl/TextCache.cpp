/*
 * Turns texts into textures through SDL_ttf and remembers them with the fonts, cut strings and
 * word widths behind them. Get is the centre: it builds a key from text and style, asks Font for a
 * handle and renders on a miss. FitLine and FitParagraph search for the longest cut that fits, one
 * by measuring, the other by drawing candidates through Get. EndFrame has to run once per drawn
 * frame, because its counter is what ages the textures, and it ends the life of pointers and
 * references handed out before it.
 */
#include "engine/sdl/TextCache.h"

#include "engine/Log.h"
#include "engine/Services.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

// A texture not drawn for this many frames (two seconds at 60 fps) is freed.
constexpr std::uint64_t UnusedFramesBeforeEviction = 120;
// Font clamps into this range, so a request for 2 pixels opens the 4 pixel font and one for 900
// the 400 pixel font.
constexpr int MinPixelSize = 4;
constexpr int MaxPixelSize = 400;

// White "Hi" at 16 pixels, regular, unwrapped, without outline and left aligned becomes "Hi", the
// separator, then "16,0,0,0,0,16777215". Alpha stays out because Get renders opaque. A new style
// field that changes the pixels has to be added here, or two looks would share one texture.
std::string TextKey(const std::string& text, const TextStyle& style) {
    std::string key = text;
    // Without a separator "A1" at size 6 and "A" at size 16 would both start "A16".
    key += '\x1f';
    for (const int part :
         {style.PixelSize, style.Bold ? 1 : 0, style.WrapWidth, style.Outline, style.WrapAlign}) {
        key += std::to_string(part);
        key += ',';
    }
    const SDL_Color& color = style.Color;
    key += std::to_string((std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) |
                          std::uint32_t{color.b});
    return key;
}

} // namespace

std::string TextCache::FindFont(bool bold) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    // Debian's fonts-dejavu-core first, then where other distributions put the same files.
    for (const char* folder :
         {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu",
          "/usr/share/fonts/dejavu-sans-fonts", "/usr/local/share/fonts"}) {
        // With an error code, exists answers false for a folder it cannot read instead of
        // throwing.
        std::error_code error;
        const auto path = std::filesystem::path(folder) / file;
        if (std::filesystem::exists(path, error)) {
            return path.string();
        }
    }
    return {};
}

TextCache::TextCache(SDL_Renderer* renderer) : _renderer(renderer) {
    _regularPath = FindFont(false);
    _boldPath = FindFont(true);
    // Bold texts fall back to the regular face. The reverse does not hold: Font refuses to open
    // anything while the regular path is empty.
    if (_boldPath.empty()) {
        _boldPath = _regularPath;
    }
    if (_regularPath.empty()) {
        Services::Logger().Error(
            "no DejaVu Sans font found (install fonts-dejavu-core): texts are not drawn");
    }
}

TextCache::~TextCache() {
    for (auto& [key, entry] : _textures) {
        SDL_DestroyTexture(entry.Texture);
    }
    // After TTF_Quit the font library's own state is gone and closing a font would touch it, so
    // the handles are then left alone.
    if (TTF_WasInit() > 0) {
        for (auto& [key, font] : _fonts) {
            TTF_CloseFont(font);
        }
    }
}

TTF_Font* TextCache::Font(int pixelSize, bool bold, int outline) {
    if (_regularPath.empty() || TTF_WasInit() == 0) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    // The outline is part of the key because it is a setting of the font handle itself; a handle
    // per thickness spares switching it back and forth. The size is clamped before this, so
    // oversized requests share one font.
    const auto key = std::make_tuple(pixelSize, bold, outline);
    if (auto found = _fonts.find(key); found != _fonts.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont((bold ? _boldPath : _regularPath).c_str(), pixelSize);
    if (font == nullptr) {
        Services::Logger().Error(std::string("font could not be opened: ") + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) {
        TTF_SetFontOutline(font, outline);
    }
    _fonts.emplace(key, font);
    return font;
}

// A hit renews LastUsedFrame, which keeps the texture from eviction. The pointer stays good while
// other texts are added, since the map does not move its elements, but EndFrame may free what it
// points to. Failed renderings are not stored and are tried again on the next call.
const TextTexture* TextCache::Get(const std::string& text, const TextStyle& style) {
    if (text.empty()) {
        return nullptr;
    }
    const std::string key = TextKey(text, style);
    if (auto found = _textures.find(key); found != _textures.end()) {
        found->second.LastUsedFrame = _frame;
        return &found->second;
    }
    TTF_Font* font = Font(style.PixelSize, style.Bold, style.Outline);
    if (font == nullptr) {
        return nullptr;
    }
    // The alpha is applied when drawing, so fading texts share one texture.
    const SDL_Color opaque{style.Color.r, style.Color.g, style.Color.b, 255};
    SDL_Surface* surface = nullptr;
    if (style.WrapWidth > 0) {
        // The alignment is state of the shared font handle, so it is set before each wrapped
        // rendering; another text may have left a different one.
        TTF_SetFontWrappedAlign(font, style.WrapAlign);
        surface =
            TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), opaque, static_cast<Uint32>(style.WrapWidth));
    } else {
        surface = TTF_RenderUTF8_Blended(font, text.c_str(), opaque);
    }
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    const TextTexture entry{texture, surface->w, surface->h, _frame};
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &_textures.emplace(key, entry).first->second;
}

// Failure counts as width 0, which makes FitLine treat the text as fitting and return it uncut.
int TextCache::MeasureWidth(const std::string& text, int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    int width = 0;
    int height = 0;
    if (font == nullptr || text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) {
        return 0;
    }
    return width;
}

int TextCache::LineHeight(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    return font != nullptr ? TTF_FontHeight(font) : pixelSize;
}

namespace {

constexpr const char* Ellipsis = "\u2026";

// The byte positions where a UTF-8 text may be cut (before each character and at its end).
std::vector<std::size_t> CharacterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes look like 10xxxxxx. For "aé", bytes 61 C3 A9, the third is skipped
        // and the result is 0, 1, 3.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            starts.push_back(i);
        }
    }
    starts.push_back(text.size());
    return starts;
}

// The largest index in [0, count) for which `fits` holds, or -1; `fits` holds for a prefix of
// the indices.
template <class Fits> int LastFitting(int count, Fits fits) {
    // Binary search. With six indices of which 0 to 3 fit, it tries 2 (fits), 4 (does not) and 3
    // (fits), and returns 3. A count of 0 skips the loop and gives -1.
    int low = 0;
    int high = count - 1;
    int best = -1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        if (fits(middle)) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

// Keeps a cut from reading "Hello, …" instead of "Hello…".
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == ',' || text.back() == '.')) {
        text.pop_back();
    }
    return text;
}

} // namespace

const std::string& TextCache::FitLine(const std::string& text, int pixelSize, bool bold, int width) {
    const std::string key =
        std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(width) + "|" + text;
    if (auto found = _fitted.find(key); found != _fitted.end()) {
        return found->second;
    }
    std::string fitted = text;
    if (MeasureWidth(text, pixelSize, bold) > width) {
        const std::vector<std::size_t> starts = CharacterStarts(text);
        const int last = LastFitting(static_cast<int>(starts.size()), [&](int index) {
            return MeasureWidth(Trimmed(text.substr(0, starts[static_cast<std::size_t>(index)])) + Ellipsis,
                                pixelSize, bold) <= width;
        });
        // Index 0 is the empty prefix and -1 means nothing fitted; both leave the bare ellipsis,
        // even where that is wider than the room.
        fitted = Trimmed(text.substr(0, last > 0 ? starts[static_cast<std::size_t>(last)] : 0)) + Ellipsis;
    }
    return _fitted.emplace(key, std::move(fitted)).first->second;
}

const std::string& TextCache::FitParagraph(const std::string& text, const TextStyle& style, int height) {
    const std::string key = TextKey(text, style) + "|" + std::to_string(height);
    if (auto found = _fitted.find(key); found != _fitted.end()) {
        return found->second;
    }
    // Collects where words end: "one two  three" gives 3 and 7, the second of two spaces being
    // skipped. The full text is no candidate, so call this for a paragraph already known to be too
    // tall.
    std::vector<std::size_t> ends;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == ' ' && text[i - 1] != ' ') {
            ends.push_back(i);
        }
    }
    // Wrapped height is known only after rendering, so each probe goes through Get. The winning
    // cut is thereby already a texture when the caller asks for it; the losers age out.
    const auto fits = [&](int index) {
        const TextTexture* drawn =
            Get(Trimmed(text.substr(0, ends[static_cast<std::size_t>(index)])) + Ellipsis, style);
        return drawn != nullptr && drawn->Height <= height;
    };
    const int last = LastFitting(static_cast<int>(ends.size()), fits);
    std::string fitted = last >= 0 ? Trimmed(text.substr(0, ends[static_cast<std::size_t>(last)])) + Ellipsis
                                   : FitLine(text, style.PixelSize, style.Bold, style.WrapWidth);
    return _fitted.emplace(key, std::move(fitted)).first->second;
}

int TextCache::WidestWord(const std::string& text, int pixelSize, bool bold) {
    const std::string key = std::to_string(pixelSize) + (bold ? "b" : "r") + "|" + text;
    if (auto found = _widestWords.find(key); found != _widestWords.end()) {
        return found->second;
    }
    int widest = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos) {
            end = text.size();
        }
        // Neighbouring separators give empty pieces, which are skipped.
        if (end > start) {
            widest = std::max(widest, MeasureWidth(text.substr(start, end - start), pixelSize, bold));
        }
        start = end + 1;
    }
    return _widestWords.emplace(key, widest).first->second;
}

void TextCache::EndFrame() {
    ++_frame;
    // Sweeping at multiples of 30 means a texture goes 121 to 150 frames after its last use: one
    // last used at frame 10 survives 120 and is freed at 150.
    if (_frame % 30 != 0) {
        return;
    }
    // Cut texts are cheap to find again; a few hundred cover every screen.
    if (_fitted.size() > 512) {
        // Ends the references that FitLine and FitParagraph returned.
        _fitted.clear();
    }
    if (_widestWords.size() > 512) {
        _widestWords.clear();
    }
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (_frame - it->second.LastUsedFrame > UnusedFramesBeforeEviction) {
            SDL_DestroyTexture(it->second.Texture);
            ++_freed;
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}
