#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#define DRAVO_MUSIC_VOLUME "dravo_music_volume"
#define DRAVO_EFFECT_VOLUME "dravo_effect_volume"
#define DRAVO_MUSIC_STATE "dravo_music_state"
#define DRAVO_EFFECT_STATE "dravo_effect_state"

// Background music ("audio/music/<name>.mp3") and sound effects ("audio/effect/<file>"),
// with volumes and on/off switches kept in the user defaults. Effects stay silent until
// they have been preloaded.
class Audio {
public:
    static Audio* getInstance();
    // Null while none was made.
    static Audio* peekInstance();
    static void desInstance();

    Audio() = default;
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Reads volumes and switches from the user defaults and applies them.
    void initialization();

    void playMusic(const std::string& name, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();

    // 0 when nothing is played: effects off, not yet preloaded, or the file missing.
    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned id);
    void stopAllEffects();

    float getMusicVolume() const { return m_musicVolume; }
    float getEffectVolume() const { return m_effectVolume; }
    // Clamped to [0, 1] (NaN counts as 0), kept, and applied while that sound is on.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);

    bool getMusicState() const { return m_musicOn; }
    bool getEffectState() const { return m_effectOn; }
    // Off stops what plays; music switched on again restarts the last music.
    void setMusicState(bool on);
    void setEffectState(bool on);

    // Preloads the effect files on a thread of their own, once; effects play afterwards.
    void preloadEffects(const std::vector<std::string>& files);
    bool isEffectsLoaded() const { return m_effectsLoaded.load(); }
    // Waits for the preload thread (tests, shutdown).
    void waitPreload();

    static float clampVolume(float v);

private:
    float m_musicVolume = 0.5f;
    float m_effectVolume = 0.5f;
    bool m_musicOn = true;
    bool m_effectOn = true;
    std::string m_lastMusic;
    bool m_lastLoop = true;
    bool m_preloadStarted = false;
    std::atomic<bool> m_effectsLoaded{false};
    std::thread m_preload;
};
