#pragma once
#include <cstdint>

namespace lm {

// The one time source for scheduler, actions and the journal. It only moves
// when Stage::advance moves it.
class Clock {
public:
    double now() const { return now_; }
    uint64_t frames() const { return frames_; }
    void advance(double dt) { now_ += dt; ++frames_; }
    void reset() { now_ = 0; frames_ = 0; }

private:
    double now_ = 0;
    uint64_t frames_ = 0;
};

}  // namespace lm
