#pragma once

#include <functional>
#include <string>

namespace lm {
class Node;
}

// Hold to talk, as the table's chat pop-up and the hall's microphone do it: a press starts
// the recorder 0.35 s later (the music and effects volumes saved and set to 0); the end
// stops it, sends the clip when there is one and restores the volumes. Leaving the screen
// mid-recording stops the recorder, sends nothing and restores the volumes. The owner's
// scheduler runs the delay.
class VoiceHold {
public:
    static constexpr float kStartDelay = 0.35f;

    struct Hooks {
        std::function<void()> started;                 // the recorder runs
        std::function<void()> startFailed;             // it did not start
        std::function<void(const std::string&)> send;  // a good stop with a clip
        std::function<void()> stopFailed;              // the stop failed
    };

    VoiceHold(lm::Node* owner, Hooks hooks) : m_owner(owner), m_hooks(std::move(hooks)) {}
    ~VoiceHold() { abandon(); }
    VoiceHold(const VoiceHold&) = delete;
    VoiceHold& operator=(const VoiceHold&) = delete;

    void press();
    // The finger is lifted: the pending start cancelled, then `end`.
    void release();
    // Only while recording: stop, send or report, restore the volumes.
    void end();
    // Only while recording: stop, send nothing, restore the volumes.
    void abandon();
    bool isRecording() const { return m_recording; }

private:
    void start();
    void restoreVolumes();

    lm::Node* m_owner;
    Hooks m_hooks;
    bool m_recording = false;
    float m_music = 0;
    float m_effects = 0;
};
