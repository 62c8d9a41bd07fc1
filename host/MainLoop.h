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

    MainLoop(double seconds, bool fast) : seconds_(seconds), fast_(fast) {}

    // Runs until the clock length has passed, the stage has ended, `exitRequested` says so, or
    // `interrupted` is set (from a signal handler).
    End run(const std::function<bool()>& exitRequested, const std::atomic<bool>& interrupted);

    double elapsed() const { return elapsed_; }
    unsigned long frames() const { return frames_; }
    static const char* name(End end);

private:
    double seconds_;
    bool fast_;
    double elapsed_ = 0;
    unsigned long frames_ = 0;
};
