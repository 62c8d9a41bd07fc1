/*
 * Keeps the state of a sound player in memory and records requests in a call history; nothing here
 * opens a file or puts out sound. Music is one file name with a playing and a paused flag, while
 * effects are ids of looping sounds plus a set of preloaded names. Methods that touch this state
 * hold m_mutex for their whole body. The playback, volume and preload commands change the fields
 * first, then hand a makeCall record to log under the same lock, so the history order matches the
 * order of the changes.
 */
#include "lm/SoundEngine.h"

namespace lm {

namespace {

SoundEngine::Call makeCall(const char* op, const std::string& file = "", bool loop = false, unsigned id = 0,
                           float volume = 0.f) {
    SoundEngine::Call c;
    c.op = op;
    c.file = file;
    c.loop = loop;
    c.id = id;
    c.volume = volume;
    return c;
}

}  // namespace

SoundEngine& SoundEngine::instance() {
    static SoundEngine engine;
    return engine;
}

// The first test is negated because a comparison with NaN is false, so NaN takes the same way out
// as -0.5 and gives 0; 1.7 gives 1.
float SoundEngine::clampVolume(float v) {
    if (!(v >= 0.f)) return 0.f;  // also NaN
    return v > 1.f ? 1.f : v;
}

// Caller holds m_mutex. The history is bounded so a long-running host does not grow.
void SoundEngine::log(Call c) {
    // At 10000 entries the oldest 5000 go and the new one makes 5001, so the cost of shifting the
    // vector falls on few calls.
    if (m_history.size() >= 10000) m_history.erase(m_history.begin(), m_history.begin() + 5000);
    m_history.push_back(std::move(c));
}

void SoundEngine::playMusic(const std::string& file, bool loop) {
    // std::mutex is not recursive: code under this lock may call log or clampVolume, but not
    // another locking method such as isMusicPlaying.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_musicFile = file;
    m_musicPlaying = true;
    m_musicPaused = false;
    log(makeCall("playMusic", file, loop));
}

void SoundEngine::stopMusic() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The file name outlives the stop, so the record and getMusicFile still give the last music.
    m_musicPlaying = false;
    m_musicPaused = false;
    log(makeCall("stopMusic", m_musicFile));
}

void SoundEngine::pauseMusic() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Without playing music the flag stays clear, yet the request is still recorded.
    if (m_musicPlaying) m_musicPaused = true;
    log(makeCall("pauseMusic", m_musicFile));
}

void SoundEngine::resumeMusic() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_musicPaused = false;
    log(makeCall("resumeMusic", m_musicFile));
}

bool SoundEngine::isMusicPlaying() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_musicPlaying && !m_musicPaused;
}

std::string SoundEngine::getMusicFile() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_musicFile;
}

void SoundEngine::setMusicVolume(float v) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_musicVolume = clampVolume(v);
    log(makeCall("setMusicVolume", "", false, 0, m_musicVolume));
}

float SoundEngine::getMusicVolume() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_musicVolume;
}

unsigned SoundEngine::playEffect(const std::string& file, bool loop) {
    std::lock_guard<std::mutex> lock(m_mutex);
    unsigned id = m_nextId++;
    // When the unsigned counter wraps round to 0 it is moved on to 1, so the wrap does not hand
    // out 0 as an id.
    if (m_nextId == 0) m_nextId = 1;
    // Only looping effects are remembered. For a one-shot effect isEffectPlaying is false even
    // right after this call.
    if (loop) m_loopingEffects[id] = file;
    log(makeCall("playEffect", file, loop, id));
    return id;
}

void SoundEngine::stopEffect(unsigned id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_loopingEffects.find(id);
    // An unknown or one-shot id is recorded with an empty file name.
    std::string file = it == m_loopingEffects.end() ? "" : it->second;
    if (it != m_loopingEffects.end()) m_loopingEffects.erase(it);
    log(makeCall("stopEffect", file, false, id));
}

void SoundEngine::stopAllEffects() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loopingEffects.clear();
    log(makeCall("stopAllEffects"));
}

bool SoundEngine::isEffectPlaying(unsigned id) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_loopingEffects.count(id) > 0;
}

void SoundEngine::setEffectsVolume(float v) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_effectsVolume = clampVolume(v);
    log(makeCall("setEffectsVolume", "", false, 0, m_effectsVolume));
}

float SoundEngine::getEffectsVolume() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_effectsVolume;
}

void SoundEngine::preloadEffect(const std::string& file) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_preloaded.insert(file);
    log(makeCall("preloadEffect", file));
}

void SoundEngine::unloadEffect(const std::string& file) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_preloaded.erase(file);
    log(makeCall("unloadEffect", file));
}

bool SoundEngine::isEffectPreloaded(const std::string& file) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_preloaded.count(file) > 0;
}

std::vector<SoundEngine::Call> SoundEngine::history() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_history;
}

void SoundEngine::clearHistory() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_history.clear();
}

void SoundEngine::reset() {
    // m_nextId is left alone, so ids from before a reset do not come back straight after it.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_musicFile.clear();
    m_musicPlaying = m_musicPaused = false;
    m_musicVolume = m_effectsVolume = 1.f;
    m_loopingEffects.clear();
    m_preloaded.clear();
    m_history.clear();
}

}  // namespace lm
