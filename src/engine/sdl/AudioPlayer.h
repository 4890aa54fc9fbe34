#pragma once

#include "engine/sdl/AssetReader.h"

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;
class AudioSource;
class Button;
class World;

// Sound through SDL_mixer for the world's audio sources (effects and the music loop) and the
// click of every button. Clips are asset names without extension ("audio/coin"), read as .wav or
// .ogg. With no sound device every call does nothing: the game runs silent, which is not an
// error. Owned by the window's frame loop.
class AudioPlayer {
public:
    // Opens the device when `enabled` (the audio subsystem started); silent otherwise.
    AudioPlayer(const AssetReader& assets, bool enabled);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    bool Silent() const { return !_open; }
    // Plays a clip at `volume` (0..1), for ever when `loop`; the mixer channel, or -1.
    int Play(const std::string& clip, float volume, bool loop);
    // Once a frame: starts the sources whose play count grew and the clicks of clicked buttons,
    // stops the sources that stopped or went away, reports ended one-shots, follows the volumes.
    void Sync(const World& world);

private:
    struct Voice {
        int PlayCount = 0;
        int Channel = -1;
        Mix_Chunk* Chunk = nullptr;
    };
    Mix_Chunk* Chunk(const std::string& clip);
    void Halt(Voice& voice);

    const AssetReader& _assets;
    bool _open = false;
    std::map<std::string, Mix_Chunk*> _chunks;
    std::map<const AudioSource*, Voice> _voices;
    std::map<const Button*, int> _clicks;
};
