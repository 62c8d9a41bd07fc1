/*
 * Turns a press held for the start delay into one recording, with the game's sound muted
 * meanwhile. The recording flag guards each step: start runs only while it is false, and end and
 * abandon stop the recorder only while it is true, so a finger lifted after the recording has
 * already ended changes nothing.
 */
#include "features/chat/VoiceHold.h"

#include "app/VexoUtils.h"
#include "core/Audio.h"
#include "core/CppCallJava.h"
#include "lm/Node.h"

namespace {
const char kStartKey[] = "voice_hold_start";
}

void VoiceHold::press() {
    m_owner->unschedule(kStartKey);
    m_owner->scheduleOnce([this](float) { start(); }, kStartDelay, kStartKey);
}

void VoiceHold::start() {
    if (m_recording) return;
    m_recording = VexoUtils::getInstance()->startRecoder();
    if (!m_recording) {
        if (m_hooks.startFailed) m_hooks.startFailed();
        return;
    }
    Audio* audio = Audio::getInstance();
    m_music = audio->getMusicVolume();
    m_effects = audio->getEffectVolume();
    audio->setMusicVolume(0);
    audio->setEffectsVolume(0);
    if (m_hooks.started) m_hooks.started();
}

void VoiceHold::release() {
    m_owner->unschedule(kStartKey);
    end();
}

void VoiceHold::end() {
    if (!m_recording) return;
    // Cleared before the hooks run, so a hook that leads back here cannot stop the recorder twice.
    m_recording = false;
    if (VexoUtils::getInstance()->stopRecoder()) {
        const std::string clip = CppCallJava::getInstance()->getSendAudioData();
        if (!clip.empty() && m_hooks.send) m_hooks.send(clip);
    } else if (m_hooks.stopFailed) {
        m_hooks.stopFailed();
    }
    restoreVolumes();
}

void VoiceHold::abandon() {
    m_owner->unschedule(kStartKey);
    if (!m_recording) return;
    m_recording = false;
    VexoUtils::getInstance()->stopRecoder();
    restoreVolumes();
}

void VoiceHold::restoreVolumes() {
    Audio* audio = Audio::getInstance();
    audio->setMusicVolume(m_music);
    audio->setEffectsVolume(m_effects);
}
