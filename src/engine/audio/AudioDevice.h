#pragma once

#include <memory>
#include <string>

namespace vela2d {

/// The loudspeaker: one piece of music and several effects at a time. Files are given by their full paths, and the
/// operations that take one answer false when it is not a sound.
class AudioDevice {
public:
    /// Null when the machine has none.
    static std::unique_ptr<AudioDevice> open();

    virtual ~AudioDevice() = default;

    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;

    virtual bool playEffect(const std::string& path) = 0;

    /// Each from 0 to 1.
    virtual void setVolumes(float music, float effects) = 0;
};

} // namespace vela2d
