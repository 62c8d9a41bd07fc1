/*
 * Steps WheelSpin by hand, one call a frame, and checks its speeds and where it rests. A spin
 * holds its full speed until brake(), slows down to the run-out and there covers the planned
 * distance to the chosen sector. Random draws queued in GameRandom beforehand make speed and
 * jitter predictable, so the order of queueing matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "lobby/dialogs/WheelSpin.h"
#include "utils/GameRandom.h"

namespace {

// Degrees from a to b, folded into -180..180.
float Off(float a, float b) {
    // The result is a minus b. fmod keeps the sign of its first argument, so one correction is
    // enough: 350 against -24 gives 374, then 14.
    float d = std::fmod(a - b, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// Runs the run-out from a rotation with a queued jitter draw; the rest and the frames it took.
struct Rest {
    float rotation;
    int frames;
};
Rest RunOut(int stop, float rotation, int jitterDraw) {
    WheelSpin spin;
    GameRandom::setRandSeed(7);
    GameRandom::pushRandValues({0});
    spin.start();
    spin.setStopIndex(stop);
    spin.setSpeed(WheelSpin::kBrakeEndSpeed);
    spin.setRotation(rotation);
    // Queued after start(), so the draw is left for planRunOut() to take as the jitter.
    GameRandom::pushRandValues({jitterDraw});
    spin.planRunOut();
    int frames = 0;
    // The limit turns a wheel that never stops into a failed test instead of a hang.
    while (!spin.isStop() && frames < 10000) {
        spin.step();
        ++frames;
    }
    return {spin.getRotation(), frames};
}

TEST(WheelSpinTest, EveryStopRestsInsideItsSectorFromAnyRotationAndJitter) {
    for (int stop = 0; stop < WheelSpin::kSectors; ++stop)
        for (float rotation : {0.0f, 123.4f, 359.9f})
            for (int draw : {0, 19999, 10000}) {
                const Rest rest = RunOut(stop, rotation, draw);
                ASSERT_LT(rest.frames, 10000);
                // Draw 0 gives -10 degrees, 10000 gives 0 and 19999 gives 9.999.
                const float jitter = (draw - 10000) / 1000.0f;
                const float off = Off(rest.rotation, -24.0f * stop);
                // The jitter moves it, the frame steps add a little.
                EXPECT_NEAR(off, jitter, 0.5f) << "stop " << stop << " from " << rotation << " draw " << draw;
                EXPECT_LE(std::fabs(off), 10.5f);
                EXPECT_LT(std::fabs(off), 12.0f);  // inside the 24-degree sector
            }
}

TEST(WheelSpinTest, SectorTenTurnsOnceMoreElevenTwiceMore) {
    WheelSpin ten;
    ten.start();
    ten.setStopIndex(10);
    ten.setSpeed(20);
    ten.setRotation(0);
    ten.planRunOut();
    // Sector 10 lies 240 degrees back, which is 120 ahead; the additional turn makes 480, less 10
    // is 470. Sector 11 gets two turns: 720 + 96 - 10 = 806.
    EXPECT_FLOAT_EQ(ten.getRunOutDistance(), 360 + 360 - 240 - 10);
    WheelSpin eleven;
    eleven.start();
    eleven.setStopIndex(11);
    eleven.setSpeed(20);
    eleven.setRotation(0);
    eleven.planRunOut();
    EXPECT_FLOAT_EQ(eleven.getRunOutDistance(), 720 + 360 - 264 - 10);
}

TEST(WheelSpinTest, FullSpeedThenBrakingBySteps) {
    GameRandom::setRandSeed(1);
    GameRandom::pushRandValues({19, 0});
    WheelSpin spin;
    EXPECT_TRUE(spin.isStop());
    spin.start();
    spin.step();
    EXPECT_FLOAT_EQ(spin.getSpeed(), 49);
    EXPECT_FLOAT_EQ(spin.getRotation(), 49);
    for (int i = 0; i < 100; ++i) spin.step();
    EXPECT_EQ(spin.getState(), WheelSpin::kFull);
    EXPECT_FLOAT_EQ(spin.getSpeed(), 49);
    EXPECT_GE(spin.getRotation(), 0);
    EXPECT_LT(spin.getRotation(), 360);
    spin.setStopIndex(3);
    spin.brake();
    std::vector<float> speeds;
    WheelSpin::Frame f;
    do {
        f = spin.step();
        speeds.push_back(spin.getSpeed());
    } while (!f.runOutStarted);
    // Each step takes off 5.5; from 21.5 that would reach 16, so the speed is held at 20, where
    // the run-out begins. These values are exact in a float, so comparing for equality works.
    EXPECT_EQ(speeds, (std::vector<float>{43.5f, 38, 32.5f, 27, 21.5f, 20}));
    EXPECT_EQ(spin.getState(), WheelSpin::kRunOut);
    bool soundOff = false;
    int ticks = 0;
    while (!(f = spin.step()).stopped) {
        if (f.loopSoundOff) {
            // The signal to silence the loop comes once, at a speed below 10, and ticks come only
            // after it.
            EXPECT_FALSE(soundOff);
            EXPECT_LT(spin.getSpeed(), 10);
            soundOff = true;
        }
        if (f.tick) {
            EXPECT_TRUE(soundOff);
            ++ticks;
        }
    }
    EXPECT_TRUE(soundOff);
    EXPECT_GT(ticks, 0);
    EXPECT_TRUE(spin.isStop());
    EXPECT_LE(std::fabs(Off(spin.getRotation(), -72)), 10.5f);
    // Stopped stays stopped.
    const float at = spin.getRotation();
    EXPECT_FALSE(spin.step().moved);
    EXPECT_EQ(spin.getRotation(), at);
}

TEST(WheelSpinTest, AFullSpeedFromThirtyToFortyNine) {
    for (int draw : {0, 19, 20}) {
        GameRandom::setRandSeed(1);
        GameRandom::pushRandValues({draw});
        WheelSpin spin;
        spin.start();
        spin.step();
        // Draw 20 wraps around to 30, the same as draw 0, and 19 gives the top speed 49.
        EXPECT_FLOAT_EQ(spin.getSpeed(), 30 + draw % 20);
    }
}

TEST(WheelSpinTest, BrakingWithoutAResultStillStops) {
    WheelSpin spin;
    spin.start();
    spin.brake();
    int frames = 0;
    while (!spin.isStop() && frames < 10000) {
        spin.step();
        ++frames;
    }
    EXPECT_TRUE(spin.isStop());
    // No result was set, so the index is still -1, yet the wheel came to rest.
    EXPECT_EQ(spin.getStopIndex(), -1);
}

}  // namespace
