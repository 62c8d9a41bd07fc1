#include "MainLoop.h"

#include <chrono>
#include <thread>

#include "lm/Stage.h"

const char* MainLoop::name(End end) {
    switch (end) {
        case End::ClockDone:
            return "clock";
        case End::StageEnded:
            return "stage ended";
        case End::ExitRequested:
            return "exit";
        case End::Interrupted:
            return "interrupted";
    }
    return "?";
}

MainLoop::End MainLoop::run(const std::function<bool()>& exitRequested, const std::atomic<bool>& interrupted) {
    using Clock = std::chrono::steady_clock;
    lm::Stage& stage = lm::Stage::instance();
    Clock::time_point due = Clock::now();
    // Half a microsecond of slack so that N frames of 1/60 s make N/60 s.
    while (m_elapsed + 5e-7 < m_seconds) {
        if (interrupted) return End::Interrupted;
        if (stage.hasEnded()) return End::StageEnded;
        if (exitRequested && exitRequested()) return End::ExitRequested;
        double dt = stage.getFrameInterval();
        if (!(dt > 0) || dt > 1) dt = 1.0 / 60;
        {
            // Fast mode paces frames at kFastFactor times real time rather than flat out, so
            // that loopback replies (which take real time) still beat the clock's time-outs.
            const double real = m_fast ? dt / kFastFactor : dt;
            due += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(real));
            const Clock::time_point now = Clock::now();
            if (due > now)
                std::this_thread::sleep_until(due);
            else if (now - due > std::chrono::milliseconds(250))
                due = now;  // far behind (a stall): do not race to catch up
        }
        stage.advance(static_cast<float>(dt));
        m_elapsed += dt;
        ++m_frames;
    }
    if (stage.hasEnded()) return End::StageEnded;
    return End::ClockDone;
}
