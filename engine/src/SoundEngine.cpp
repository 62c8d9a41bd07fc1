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

float SoundEngine::clampVolume(float v) {
    if (!(v >= 0.f)) return 0.f;  // also NaN
    return v > 1.f ? 1.f : v;
}

// Caller holds mutex_. The history is bounded so a long-running host does not grow.
void SoundEngine::log(Call c) {
    if (history_.size() >= 10000) history_.erase(history_.begin(), history_.begin() + 5000);
    history_.push_back(std::move(c));
}

void SoundEngine::playMusic(const std::string& file, bool loop) {
    std::lock_guard<std::mutex> lock(mutex_);
    musicFile_ = file;
    musicPlaying_ = true;
    musicPaused_ = false;
    log(makeCall("playMusic", file, loop));
}

void SoundEngine::stopMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    musicPlaying_ = false;
    musicPaused_ = false;
    log(makeCall("stopMusic", musicFile_));
}

void SoundEngine::pauseMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (musicPlaying_) musicPaused_ = true;
    log(makeCall("pauseMusic", musicFile_));
}

void SoundEngine::resumeMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    musicPaused_ = false;
    log(makeCall("resumeMusic", musicFile_));
}

bool SoundEngine::isMusicPlaying() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return musicPlaying_ && !musicPaused_;
}

std::string SoundEngine::getMusicFile() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return musicFile_;
}

void SoundEngine::setMusicVolume(float v) {
    std::lock_guard<std::mutex> lock(mutex_);
    musicVolume_ = clampVolume(v);
    log(makeCall("setMusicVolume", "", false, 0, musicVolume_));
}

float SoundEngine::getMusicVolume() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return musicVolume_;
}

unsigned SoundEngine::playEffect(const std::string& file, bool loop) {
    std::lock_guard<std::mutex> lock(mutex_);
    unsigned id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;
    if (loop) loopingEffects_[id] = file;
    log(makeCall("playEffect", file, loop, id));
    return id;
}

void SoundEngine::stopEffect(unsigned id) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = loopingEffects_.find(id);
    std::string file = it == loopingEffects_.end() ? "" : it->second;
    if (it != loopingEffects_.end()) loopingEffects_.erase(it);
    log(makeCall("stopEffect", file, false, id));
}

void SoundEngine::stopAllEffects() {
    std::lock_guard<std::mutex> lock(mutex_);
    loopingEffects_.clear();
    log(makeCall("stopAllEffects"));
}

bool SoundEngine::isEffectPlaying(unsigned id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return loopingEffects_.count(id) > 0;
}

void SoundEngine::setEffectsVolume(float v) {
    std::lock_guard<std::mutex> lock(mutex_);
    effectsVolume_ = clampVolume(v);
    log(makeCall("setEffectsVolume", "", false, 0, effectsVolume_));
}

float SoundEngine::getEffectsVolume() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return effectsVolume_;
}

void SoundEngine::preloadEffect(const std::string& file) {
    std::lock_guard<std::mutex> lock(mutex_);
    preloaded_.insert(file);
    log(makeCall("preloadEffect", file));
}

void SoundEngine::unloadEffect(const std::string& file) {
    std::lock_guard<std::mutex> lock(mutex_);
    preloaded_.erase(file);
    log(makeCall("unloadEffect", file));
}

bool SoundEngine::isEffectPreloaded(const std::string& file) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return preloaded_.count(file) > 0;
}

std::vector<SoundEngine::Call> SoundEngine::history() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return history_;
}

void SoundEngine::clearHistory() {
    std::lock_guard<std::mutex> lock(mutex_);
    history_.clear();
}

void SoundEngine::reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    musicFile_.clear();
    musicPlaying_ = musicPaused_ = false;
    musicVolume_ = effectsVolume_ = 1.f;
    loopingEffects_.clear();
    preloaded_.clear();
    history_.clear();
}

}  // namespace lm
