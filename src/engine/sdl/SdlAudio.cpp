/*
 * Plays sound through SDL_mixer: one piece of music at a time, and effects that share a fixed set
 * of channels. Effects are loaded at first use and kept until the device is destroyed.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Owned.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <unordered_map>

namespace vela2d {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;
constexpr int kMostCopiesOfAnEffect = 3; // forty guns at once would only clip, and crowd out all else
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;

class SdlAudio : public AudioDevice {
public:
    ~SdlAudio() override
    {
        // Music and effects must be freed while the mixer is open; left to the members' own
        // destructors, that would happen after it had closed.
        music.reset();
        effects.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playMusic(const std::string& path, bool loop) override
    {
        // The new file is loaded before the old music is freed, and freeing music also halts it.
        music.reset(Mix_LoadMUS(path.c_str()));
        return music && Mix_PlayMusic(music.get(), loop ? kForever : 1) == 0;
    }

    void stopMusic() override { music.reset(); }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

    bool playEffect(const std::string& path) override
    {
        Mix_Chunk* chunk = effect(path);
        int copies = 0;
        // A channel still reports its last chunk after finishing, so `Mix_Playing` has to be asked
        // too.
        for (int channel = 0; channel < kChannels; ++channel)
            copies += Mix_Playing(channel) && Mix_GetChunk(channel) == chunk;
        // A fourth copy is dropped without counting as a failure. The 0 means no repeats.
        if (chunk && copies < kMostCopiesOfAnEffect)
            Mix_PlayChannel(kAnyChannel, chunk, 0);
        return chunk != nullptr;
    }

    void setVolumes(float musicVolume, float effectsVolume) override
    {
        // SDL_mixer's scale ends at 128, so a volume of 0.5 becomes 64.
        Mix_VolumeMusic(static_cast<int>(musicVolume * MIX_MAX_VOLUME));
        Mix_Volume(kAnyChannel, static_cast<int>(effectsVolume * MIX_MAX_VOLUME));
    }

private:
    Mix_Chunk* effect(const std::string& path)
    {
        const auto [entry, isNew] = effects.try_emplace(path);
        // A failed load stays in the map as null, so the file is not tried again.
        if (isNew)
            entry->second.reset(Mix_LoadWAV(path.c_str()));
        return entry->second.get();
    }

    Owned<Mix_Music, Mix_FreeMusic> music;
    std::unordered_map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects;
};

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
        log("no sound: {}", SDL_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::make_unique<SdlAudio>();
}

} // namespace vela2d
