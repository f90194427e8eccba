/*
 * Plays music and effects by file name, remembering what was asked for and passing it on to a
 * device if one is set. Music and effects both go through withFile, which turns the name into a
 * full path and keeps it for later calls.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/files/FileUtils.h"

namespace vela2d {

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop)
{
    // Also clears the paused flag, so new music never starts out marked as paused.
    stopBackgroundMusic();
    music = file;
    withFile(file, [&](const std::string& path) { return device->playMusic(path, loop); });
}

void AudioEngine::stopBackgroundMusic()
{
    music.clear();
    musicPaused = false;
    if (device)
        device->stopMusic();
}

void AudioEngine::playEffect(const std::string& file)
{
    if (onEffect)
        onEffect(file);
    withFile(file, [&](const std::string& path) { return device->playEffect(path); });
}

void AudioEngine::setMusicPaused(bool paused)
{
    musicPaused = paused;
    if (device)
        device->setMusicPaused(paused);
}

void AudioEngine::setVolumes(float ofMusic, float ofEffects)
{
    musicVolume = ofMusic;
    effectsVolume = ofEffects;
    if (device)
        device->setVolumes(musicVolume, effectsVolume);
}

void AudioEngine::withFile(const std::string& file, const std::function<bool(const std::string&)>& use)
{
    // A new name gets an empty entry here. If the file is not found the entry stays empty, so the
    // next request searches again.
    std::string& path = paths[file];
    if (path.empty())
        path = FileUtils::getInstance()->locate(file);
    if (device && !path.empty() && !use(path))
        FileUtils::getInstance()->reportUnusable(file, "not a sound");
}

} // namespace vela2d
