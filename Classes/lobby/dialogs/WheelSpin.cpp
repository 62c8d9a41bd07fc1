/*
 * Works out the wheel's rotation frame by frame and draws nothing: the caller calls step once a
 * frame and reads the rotation and the returned flags. start, then brake, move it through its
 * states, and the rest follow by themselves inside step. The stop sector has to be set after
 * start, which clears it, and before braking ends, when the run-out is planned from it.
 */
#include "lobby/dialogs/WheelSpin.h"

#include <algorithm>
#include <cmath>

#include "utils/GameRandom.h"

namespace {
// The jitter is drawn in thousandths of a degree: -10.000 to 9.999.
constexpr int kJitterSteps = 20000;
}  // namespace

// The rotation is kept, so a new spin sets off from where the wheel stands.
void WheelSpin::start() {
    m_stopIndex = -1;
    m_tickStarted = false;
    m_lastTickRotation = 0;
    m_state = kFull;
    m_targetSpeed = kBaseSpeed + static_cast<float>(GameRandom::getRand(20));
}

void WheelSpin::brake() {
    m_brakeStep = kBrakeStep;
    m_targetSpeed = kBrakeEndSpeed;
    m_state = kBraking;
}

// Keeps the rotation from 0 up to 360: 355 + 30 = 385 becomes 25. floor also brings negative
// angles into range, so -24 becomes 336.
void WheelSpin::advance() {
    float r = m_rotation + m_speed;
    r -= 360.0f * std::floor(r / 360.0f);
    m_rotation = r;
}

// Finds the constant deceleration that uses up the way to the sector. For sector 3 at rotation 100
// and speed 20 the distance is 360 + 360 - 72 - 100 - 10 = 538. Half the speed is taken off
// because moving in whole frames covers that much more than v * v / 2a. Sectors above 10 get an
// extra turn, since their larger angle would leave a short run-out.
void WheelSpin::planRunOut() {
    const int s = m_stopIndex;
    const float allowance = s <= 10 ? 360.0f : 720.0f;
    m_runOutDistance = allowance + 360.0f - kSectorDegrees * static_cast<float>(s) - m_rotation - m_speed / 2;
    // Up to 10 degrees either way stays inside the sector, which reaches 12 degrees to each side
    // of its centre.
    const float jitter = static_cast<float>(GameRandom::getRand(kJitterSteps) - kJitterSteps / 2) / 1000.0f;
    m_deceleration = m_speed * m_speed / 2 / (m_runOutDistance + jitter);
    m_runOutFrames = 0;
    m_runOutStartSpeed = m_speed;
    m_state = kRunOut;
}

WheelSpin::Frame WheelSpin::step() {
    Frame f;
    switch (m_state) {
        case kFull:
            m_speed = m_targetSpeed;
            advance();
            f.moved = true;
            break;
        case kBraking:
            // max returns the target itself once it is reached, so the exact float comparison
            // below is reliable.
            m_speed = std::max(m_speed - m_brakeStep, m_targetSpeed);
            advance();
            f.moved = true;
            if (m_speed == m_targetSpeed) {
                // Without a result (-1) it rests wherever that plan takes it.
                planRunOut();
                f.runOutStarted = true;
            }
            break;
        case kRunOut:
            // Computed from the start speed and the frame count, not by repeated subtraction. The
            // count starts at 0, so the first run-out frame still moves at the full start speed,
            // as the plan assumes.
            m_speed = m_runOutStartSpeed - m_deceleration * m_runOutFrames;
            if (m_speed <= 0) {
                m_speed = 0;
                m_state = kStopped;
                f.stopped = true;
                break;
            }
            advance();
            f.moved = true;
            if (m_speed < kTickSpeed) {
                // The first slow frame just ends the looping sound; ticks can come from the next
                // frame on.
                if (!m_tickStarted) {
                    m_tickStarted = true;
                    f.loopSoundOff = true;
                } else {
                    const int whole = static_cast<int>(m_rotation) % 360;
                    if (whole - m_lastTickRotation > 23) {
                        m_lastTickRotation = whole;
                        f.tick = true;
                    }
                }
            }
            m_runOutFrames += 1;
            break;
        default:
            break;
    }
    return f;
}
