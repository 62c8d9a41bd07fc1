#pragma once

// Drives the engine frame by frame: in real time (one frame per animation interval) or, fast,
// at kFastFactor times real time (a 30 s run takes 3 s). It counts clock time itself, so a
// paused stage still ends.

#include <atomic>
#include <functional>

class MainLoop {
public:
    enum class End { ClockDone, StageEnded, ExitRequested, Interrupted };
    static constexpr double kFastFactor = 10.0;

    MainLoop(double seconds, bool fast) : m_seconds(seconds), m_fast(fast) {}

    // Runs until the clock length has passed, the stage has ended, `exitRequested` says so, or
    // `interrupted` is set (from a signal handler).
    End run(const std::function<bool()>& exitRequested, const std::atomic<bool>& interrupted);

    double elapsed() const { return m_elapsed; }
    unsigned long frames() const { return m_frames; }
    static const char* name(End end);

private:
    double m_seconds;
    bool m_fast;
    double m_elapsed = 0;
    unsigned long m_frames = 0;
};
