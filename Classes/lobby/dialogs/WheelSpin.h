#pragma once

// The wheel of fortune's motion, stepped once per frame: full speed until told to brake,
// braking to the end speed, then a run-out planned to rest on the stop sector (up to 10
// degrees off its centre), then stopped. Sector i is centred at i x 24 degrees; the
// wheel at rotation -24 i (clockwise positive) has it under the pointer.
class WheelSpin {
public:
    enum State { kFull = 0, kBraking = 1, kRunOut = 2, kStopped = 3 };
    static constexpr int kSectors = 15;
    static constexpr float kSectorDegrees = 24.0f;
    static constexpr float kBaseSpeed = 30.0f;
    static constexpr float kBrakeStep = 5.5f;
    static constexpr float kBrakeEndSpeed = 20.0f;
    // Below this speed the looping sound stops and the ticks begin.
    static constexpr float kTickSpeed = 10.0f;

    // What one frame did, for the dialog to show.
    struct Frame {
        bool moved = false;
        bool runOutStarted = false;  // braking ended: the still picture and the pointer's swing
        bool loopSoundOff = false;   // first frame under the tick speed
        bool tick = false;           // one tick sound
        bool stopped = false;        // the run-out ended on this frame
    };

    // A new spin at full speed (30 + 0..19 degrees a frame), no stop sector yet.
    void start();
    // Braking towards the stop sector known by then (none: it rests where it happens to).
    void brake();
    Frame step();
    // Plans the run-out from the present rotation and speed onto the stop sector.
    void planRunOut();

    void setStopIndex(int index) { m_stopIndex = index; }
    int getStopIndex() const { return m_stopIndex; }
    bool isStop() const { return m_state == kStopped; }
    int getState() const { return m_state; }
    float getSpeed() const { return m_speed; }
    float getRotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }
    void setSpeed(float speed) { m_speed = speed; }
    // Degrees past the present rotation that the run-out was planned to cover.
    float getRunOutDistance() const { return m_runOutDistance; }

private:
    void advance();

    int m_state = kStopped;
    int m_stopIndex = -1;
    float m_rotation = 0;
    float m_speed = kBaseSpeed;
    float m_brakeStep = 0;
    float m_targetSpeed = kBaseSpeed;
    float m_deceleration = 0.1f;
    float m_runOutFrames = 0;
    float m_runOutStartSpeed = 0;
    float m_runOutDistance = 0;
    bool m_tickStarted = false;
    int m_lastTickRotation = 0;
};
