/*
 * Once a frame Sync compares the click and play counts with those remembered from the call before,
 * and turns growth into mixer plays. Play gets its samples from Chunk, which loads a clip on first
 * use and keeps it until the destructor. The mixer hands a finished channel to the next sound, so
 * a voice remembers its channel and chunk together, and both must match before the channel is
 * halted or its volume changed.
 */
#include "engine/sdl/AudioPlayer.h"

#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Button.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace {

// With all 32 busy, Play gets -1 from the mixer and the sound is dropped.
constexpr int Channels = 32;

// Out-of-range volumes are clamped first; 0.5 becomes 64 of SDL_mixer's 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

AudioPlayer::AudioPlayer(const AssetReader& assets, bool enabled) : _assets(assets) {
    if (!enabled) {
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Services::Logger().Info(std::string("sound device could not open, the game runs silent: ") +
                                Mix_GetError());
        return;
    }
    _open = true;
    Mix_AllocateChannels(Channels);
}

AudioPlayer::~AudioPlayer() {
    if (!_open) {
        return;
    }
    // Channels stop first because they play straight from the chunks, which are freed while the
    // device is still open.
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : _chunks) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
}

Mix_Chunk* AudioPlayer::Chunk(const std::string& clip) {
    if (auto found = _chunks.find(clip); found != _chunks.end()) {
        return found->second;
    }
    Mix_Chunk* chunk = nullptr;
    std::optional<std::string> bytes;
    for (const char* extension : {".wav", ".ogg"}) {
        if ((bytes = _assets.Read(clip + extension))) {
            break;
        }
    }
    if (!bytes) {
        Services::Logger().Warning("sound not found: " + clip);
    } else {
        // The mixer decodes the whole clip into its own buffer.
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
        if (chunk == nullptr) {
            Services::Logger().Warning("sound could not be read: " + clip + ": " + Mix_GetError());
        }
    }
    // A failure is kept as null too, so a missing clip is looked for and warned about just once.
    _chunks.emplace(clip, chunk);
    return chunk;
}

int AudioPlayer::Play(const std::string& clip, float volume, bool loop) {
    if (!_open || clip.empty()) {
        return -1;
    }
    Mix_Chunk* chunk = Chunk(clip);
    if (chunk == nullptr) {
        return -1;
    }
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel >= 0) {
        Mix_Volume(channel, MixerVolume(volume));
    }
    return channel;
}

void AudioPlayer::Halt(Voice& voice) {
    if (voice.Channel >= 0 && Mix_GetChunk(voice.Channel) == voice.Chunk) {
        Mix_HaltChannel(voice.Channel);
    }
    voice.Channel = -1;
    voice.Chunk = nullptr;
}

void AudioPlayer::Sync(const World& world) {
    if (!_open) {
        return;
    }
    const float master = AudioSource::MasterVolume();

    std::map<const Button*, int> clicks;
    for (const Button* button : ComponentRegistry<Button>::InWorld(world)) {
        const auto known = _clicks.find(button);
        // A button seen for the first time has made no sound yet.
        const int before = known != _clicks.end() ? known->second : button->ClickCount();
        if (button->ClickCount() > before && master > 0.0f) {
            Play(button->ClickSound, master, false);
        }
        clicks.emplace(button, button->ClickCount());
    }
    _clicks = std::move(clicks);

    std::map<const AudioSource*, Voice> voices;
    for (AudioSource* source : ComponentRegistry<AudioSource>::InWorld(world)) {
        Voice voice;
        if (auto known = _voices.find(source); known != _voices.end()) {
            voice = known->second;
            // What is left in _voices after the loop belongs to sources that are gone, and is
            // halted below.
            _voices.erase(known);
        }
        const bool sounding = voice.Channel >= 0 && Mix_Playing(voice.Channel) != 0 &&
                              Mix_GetChunk(voice.Channel) == voice.Chunk;
        // Growth from 2 to 5 within one frame still starts one sound, cutting off the voice's
        // earlier one.
        if (source->PlayCount() > voice.PlayCount && source->IsPlaying()) {
            Halt(voice);
            voice.Chunk = Chunk(source->Clip);
            voice.Channel = Play(source->Clip, source->Volume * master, source->Loop);
            // A one-shot that could not start is reported finished at once; a loop stays playing
            // without sound.
            if (voice.Channel < 0 && !source->Loop) {
                source->Finished();
            }
        } else if (!source->IsPlaying()) {
            Halt(voice);
        } else if (!sounding && voice.Channel >= 0) {
            // Clearing the channel keeps an ended one-shot from being reported again next frame.
            voice.Channel = -1;
            voice.Chunk = nullptr;
            if (!source->Loop) {
                source->Finished();
            }
        } else if (sounding) {
            Mix_Volume(voice.Channel, MixerVolume(source->Volume * master));
        }
        // Taken over even when nothing started, so a play stopped before this call does not sound
        // later.
        voice.PlayCount = source->PlayCount();
        voices.emplace(source, voice);
    }
    // Sources that were disabled or destroyed fall silent.
    for (auto& [source, voice] : _voices) {
        Halt(voice);
    }
    _voices = std::move(voices);
}
