#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Singleton.h"

#include <functional>
#include <unordered_map>

namespace vela2d {

/// Music and sound effects, by the names of their files. Without a device the game is silent and otherwise the same.
class AudioEngine : public Singleton<AudioEngine> {
public:
    void setDevice(std::unique_ptr<AudioDevice> newDevice) { device = std::move(newDevice); }
    /// Closes the device.
    void end() { device.reset(); }

    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic() { setMusicPaused(true); }
    void resumeBackgroundMusic() { setMusicPaused(false); }
    /// The music that was started last and not stopped since; empty for none.
    const std::string& getBackgroundMusic() const { return music; }
    bool isBackgroundMusicPaused() const { return musicPaused; }

    void playEffect(const std::string& file);

    /// Volumes run from 0 to 1.
    void setBackgroundMusicVolume(float volume) { setVolumes(volume, effectsVolume); }
    void setEffectsVolume(float volume) { setVolumes(musicVolume, volume); }
    float getBackgroundMusicVolume() const { return musicVolume; }
    float getEffectsVolume() const { return effectsVolume; }

    /// Hears the name of each effect that is played, with or without a device.
    std::function<void(const std::string&)> onEffect;

private:
    void setMusicPaused(bool paused);
    void setVolumes(float ofMusic, float ofEffects);
    /// Hands the file's full path to the device, if there are both, and reports a file that is no good.
    void withFile(const std::string& file, const std::function<bool(const std::string&)>& use);

    std::unique_ptr<AudioDevice> device;
    std::unordered_map<std::string, std::string> paths;
    std::string music;
    bool musicPaused = false;
    float musicVolume = 1;
    float effectsVolume = 1;
};

} // namespace vela2d
