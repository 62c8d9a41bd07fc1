/*
 * Checks the sound engine's bookkeeping: calls change state that can be queried, and the playback
 * and volume calls also leave entries in a history that the tests read back. The engine is one
 * shared instance, so the fixture resets it before each test; exact history sizes and positions
 * depend on that.
 */
#include "lm/SoundEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct SoundTest : ::testing::Test {
    lm::SoundEngine& se = lm::SoundEngine::instance();
    void SetUp() override { se.reset(); }
};

TEST_F(SoundTest, MusicStateFollowsTheCalls) {
    EXPECT_FALSE(se.isMusicPlaying());
    se.playMusic("audio/music/lobby.mp3", true);
    EXPECT_TRUE(se.isMusicPlaying());
    EXPECT_EQ(se.getMusicFile(), "audio/music/lobby.mp3");
    se.pauseMusic();
    EXPECT_FALSE(se.isMusicPlaying());
    se.resumeMusic();
    EXPECT_TRUE(se.isMusicPlaying());
    se.stopMusic();
    EXPECT_FALSE(se.isMusicPlaying());
    se.resumeMusic();  // nothing to resume once stopped
    EXPECT_FALSE(se.isMusicPlaying());

    auto h = se.history();
    // The last resume had no effect but is still logged: five calls, five entries.
    ASSERT_EQ(h.size(), 5u);
    EXPECT_EQ(h[0].op, "playMusic");
    EXPECT_EQ(h[0].file, "audio/music/lobby.mp3");
    EXPECT_TRUE(h[0].loop);
    EXPECT_EQ(h[1].op, "pauseMusic");
    EXPECT_EQ(h[3].op, "stopMusic");
}

TEST_F(SoundTest, EffectsGetFreshIdsAndLoopedOnesRunUntilStopped) {
    unsigned a = se.playEffect("audio/effect/chip.mp3");
    unsigned b = se.playEffect("audio/effect/clock.mp3", true);
    unsigned c = se.playEffect("audio/effect/clock.mp3", true);
    EXPECT_NE(a, 0u);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    // An effect that does not loop never counts as playing, even right after its start.
    EXPECT_FALSE(se.isEffectPlaying(a));
    EXPECT_TRUE(se.isEffectPlaying(b));
    se.stopEffect(b);
    EXPECT_FALSE(se.isEffectPlaying(b));
    EXPECT_TRUE(se.isEffectPlaying(c));
    se.stopAllEffects();
    EXPECT_FALSE(se.isEffectPlaying(c));

    auto h = se.history();
    ASSERT_EQ(h.size(), 5u);
    EXPECT_EQ(h[1].op, "playEffect");
    EXPECT_EQ(h[1].id, b);
    EXPECT_TRUE(h[1].loop);
    EXPECT_EQ(h[3].op, "stopEffect");
    // The stop was given only an id, so the engine must remember which file belongs to it.
    EXPECT_EQ(h[3].file, "audio/effect/clock.mp3");
    se.clearHistory();
    EXPECT_TRUE(se.history().empty());
}

TEST_F(SoundTest, VolumesAreClamped) {
    struct Row {
        float in, out;
    };
    const Row rows[] = {{0.5f, 0.5f},
                        {-1.f, 0.f},
                        {1.5f, 1.f},
                        {0.f, 0.f},
                        {1.f, 1.f},
                        {std::numeric_limits<float>::quiet_NaN(), 0.f},
                        {std::numeric_limits<float>::infinity(), 1.f}};
    // NaN compares false with both limits, so an ordinary clamp could let it through; it must
    // become 0. The history holds the clamped value, not the one passed in.
    for (const Row& r : rows) {
        se.setMusicVolume(r.in);
        se.setEffectsVolume(r.in);
        EXPECT_EQ(se.getMusicVolume(), r.out) << r.in;
        EXPECT_EQ(se.getEffectsVolume(), r.out) << r.in;
        EXPECT_EQ(se.history().back().volume, r.out);
    }
}

TEST_F(SoundTest, PreloadIsTracked) {
    se.preloadEffect("audio/effect/win.mp3");
    EXPECT_TRUE(se.isEffectPreloaded("audio/effect/win.mp3"));
    se.unloadEffect("audio/effect/win.mp3");
    EXPECT_FALSE(se.isEffectPreloaded("audio/effect/win.mp3"));
}

}  // namespace
