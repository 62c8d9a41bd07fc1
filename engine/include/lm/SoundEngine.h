#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace lm {

// Headless audio: keeps the state a real mixer would have (music, effects, volumes)
// and records every call so tests can see what would have been heard. Plays nothing.
// Any thread (the preload runs on its own).
class SoundEngine {
public:
    struct Call {
        std::string op;    // "playMusic", "stopEffect", "setMusicVolume", ...
        std::string file;  // file of play/preload/unload calls
        bool loop = false;
        unsigned id = 0;     // effect id of playEffect/stopEffect
        float volume = 0.f;  // the clamped value of the volume setters
    };

    static SoundEngine& instance();

    void playMusic(const std::string& file, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;  // playing and not paused
    std::string getMusicFile() const;
    void setMusicVolume(float v);  // clamped to [0, 1]; NaN counts as 0
    float getMusicVolume() const;

    // Ids start at 1 and are never reused. One-shot effects end at once; looped ones
    // stay until stopped.
    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned id);
    void stopAllEffects();
    bool isEffectPlaying(unsigned id) const;
    void setEffectsVolume(float v);
    float getEffectsVolume() const;
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    bool isEffectPreloaded(const std::string& file) const;

    // The calls so far, oldest first (only the latest few thousand are kept).
    std::vector<Call> history() const;
    void clearHistory();
    // Back to the start state (tests); ids keep counting.
    void reset();

private:
    static float clampVolume(float v);
    void log(Call c);

    mutable std::mutex m_mutex;
    std::string m_musicFile;
    bool m_musicPlaying = false;
    bool m_musicPaused = false;
    float m_musicVolume = 1.f;
    float m_effectsVolume = 1.f;
    unsigned m_nextId = 1;
    std::map<unsigned, std::string> m_loopingEffects;
    std::set<std::string> m_preloaded;
    std::vector<Call> m_history;
};

}  // namespace lm
