#include "core/Audio.h"

#include <cmath>

#include "lm/Files.h"
#include "lm/Prefs.h"
#include "lm/SoundEngine.h"

namespace {
Audio* s_audio = nullptr;
lm::SoundEngine& engine() { return lm::SoundEngine::instance(); }
std::string effectPath(const std::string& file) { return "audio/effect/" + file; }
}  // namespace

Audio* Audio::getInstance() {
    if (!s_audio) s_audio = new Audio();
    return s_audio;
}

Audio* Audio::peekInstance() { return s_audio; }

void Audio::desInstance() {
    delete s_audio;
    s_audio = nullptr;
}

Audio::~Audio() { waitPreload(); }

float Audio::clampVolume(float v) {
    if (std::isnan(v) || v < 0.f) return 0.f;
    return v > 1.f ? 1.f : v;
}

void Audio::initialization() {
    lm::Prefs& p = lm::Prefs::instance();
    m_musicVolume = clampVolume(p.getFloat(DRAVO_MUSIC_VOLUME, 0.5f));
    m_effectVolume = clampVolume(p.getFloat(DRAVO_EFFECT_VOLUME, 0.5f));
    m_musicOn = p.getBool(DRAVO_MUSIC_STATE, true);
    m_effectOn = p.getBool(DRAVO_EFFECT_STATE, true);
    if (m_musicOn) engine().setMusicVolume(m_musicVolume);
    if (m_effectOn) engine().setEffectsVolume(m_effectVolume);
}

void Audio::playMusic(const std::string& name, bool loop) {
    m_lastMusic = name;
    m_lastLoop = loop;
    if (!m_musicOn) return;
    engine().playMusic("audio/music/" + name + ".mp3", loop);
}

void Audio::stopMusic() { engine().stopMusic(); }
void Audio::pauseMusic() { engine().pauseMusic(); }
void Audio::resumeMusic() { engine().resumeMusic(); }

unsigned Audio::playEffect(const std::string& file, bool loop) {
    if (!m_effectOn || !m_effectsLoaded.load() || file.empty()) return 0;
    const std::string path = effectPath(file);
    if (!lm::Files::instance().isFileExist(path)) return 0;
    return engine().playEffect(path, loop);
}

void Audio::stopEffect(unsigned id) { engine().stopEffect(id); }
void Audio::stopAllEffects() { engine().stopAllEffects(); }

void Audio::setMusicVolume(float volume) {
    m_musicVolume = clampVolume(volume);
    lm::Prefs::instance().setFloat(DRAVO_MUSIC_VOLUME, m_musicVolume);
    lm::Prefs::instance().flush();
    if (m_musicOn) engine().setMusicVolume(m_musicVolume);
}

void Audio::setEffectsVolume(float volume) {
    m_effectVolume = clampVolume(volume);
    lm::Prefs::instance().setFloat(DRAVO_EFFECT_VOLUME, m_effectVolume);
    lm::Prefs::instance().flush();
    if (m_effectOn) engine().setEffectsVolume(m_effectVolume);
}

void Audio::setMusicState(bool on) {
    const bool was = m_musicOn;
    m_musicOn = on;
    lm::Prefs::instance().setBool(DRAVO_MUSIC_STATE, on);
    lm::Prefs::instance().flush();
    if (!on) {
        engine().stopMusic();
    } else if (!was) {
        engine().setMusicVolume(m_musicVolume);
        if (!m_lastMusic.empty()) playMusic(m_lastMusic, m_lastLoop);
    }
}

void Audio::setEffectState(bool on) {
    m_effectOn = on;
    lm::Prefs::instance().setBool(DRAVO_EFFECT_STATE, on);
    lm::Prefs::instance().flush();
    if (!on)
        engine().stopAllEffects();
    else
        engine().setEffectsVolume(m_effectVolume);
}

void Audio::preloadEffects(const std::vector<std::string>& files) {
    if (m_preloadStarted) return;
    m_preloadStarted = true;
    m_preload = std::thread([this, files]() {
        for (const std::string& f : files) {
            const std::string path = effectPath(f);
            if (lm::Files::instance().isFileExist(path)) engine().preloadEffect(path);
        }
        m_effectsLoaded.store(true);
    });
}

void Audio::waitPreload() {
    if (m_preload.joinable()) m_preload.join();
}
