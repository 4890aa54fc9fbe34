#pragma once

// Starts SDL's video, fonts and (when a device answers) audio for as long as it lives, and stops
// them after. Several may live at once (a test's offscreen renderer next to another); SDL counts
// the starts. Offscreen contexts pin the dummy video driver, so no display is needed.
class SdlContext {
public:
    enum class Mode { Window, Offscreen };

    explicit SdlContext(Mode mode, bool withAudio);
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

    // False when SDL's video could not start; Error() says why.
    bool Ok() const { return _videoOk; }
    bool AudioOk() const { return _audioOk; }
    const char* Error() const;

private:
    bool _videoOk = false;
    bool _ttfOk = false;
    bool _audioOk = false;
};
