/*
 * Checks how Audio sits between the stored preferences and the sound engine: volumes are clamped
 * and persisted, music names become asset paths, and effects sound only once they are preloaded
 * and switched on. The tests drive Audio and then read the engine's state or its history of
 * operations. Each one calls initialization() on the instance before using it.
 */
#include <cmath>
#include <fstream>
#include <limits>
#include <sys/stat.h>

#include "CoreFixture.h"

namespace {

struct AudioTest : CoreTest {
    void SetUp() override {
        CoreTest::SetUp();
        // An effect file in the writable folder, found through a search path.
        lm::Files::instance().addSearchPath(m_dir, true);
        // mkdir creates one level at a time, so the parent has to come first.
        mkdir((m_dir + "/audio").c_str(), 0700);
        mkdir((m_dir + "/audio/effect").c_str(), 0700);
        std::ofstream(m_dir + "/audio/effect/chip.ogg") << "x";
    }
    // Counts the history entries with this operation name; each comparison adds 0 or 1.
    static size_t count(const std::string& op) {
        size_t n = 0;
        for (const auto& c : lm::SoundEngine::instance().history()) n += c.op == op;
        return n;
    }
};

TEST_F(AudioTest, VolumesAreClampedAndKept) {
    Audio* a = Audio::getInstance();
    a->initialization();
    EXPECT_FLOAT_EQ(a->getMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(a->getEffectVolume(), 0.5f);
    // 1.5 comes down to 1 and -2 goes up to 0. NaN needs its own row because every ordered
    // comparison with it is false, so a plain low/high test could let it through; the expected
    // result is 0.
    const struct {
        float in, out;
    } cases[] = {{0.25f, 0.25f}, {1.5f, 1.f}, {-2.f, 0.f}, {std::numeric_limits<float>::quiet_NaN(), 0.f}, {1.f, 1.f}};
    for (const auto& c : cases) {
        a->setMusicVolume(c.in);
        EXPECT_FLOAT_EQ(a->getMusicVolume(), c.out);
        EXPECT_FLOAT_EQ(lm::SoundEngine::instance().getMusicVolume(), c.out);
        a->setEffectsVolume(c.in);
        EXPECT_FLOAT_EQ(a->getEffectVolume(), c.out);
    }
    a->setMusicVolume(0.3f);
    a->setEffectsVolume(0.7f);
    a->setEffectState(false);
    // With the instance gone and the preferences read again, the values checked below can only
    // come from the store.
    Audio::desInstance();
    lm::Prefs::instance().reload();
    a = Audio::getInstance();
    a->initialization();
    EXPECT_FLOAT_EQ(a->getMusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(a->getEffectVolume(), 0.7f);
    EXPECT_FALSE(a->getEffectState());
    EXPECT_TRUE(a->getMusicState());
}

TEST_F(AudioTest, StoredOutOfRangeVolumeIsClamped) {
    // Written straight to the store, past the setter's clamp, so it is initialization() that has
    // to bring 7 down to 1.
    lm::Prefs::instance().setFloat(DRAVO_MUSIC_VOLUME, 7.f);
    Audio::getInstance()->initialization();
    EXPECT_FLOAT_EQ(Audio::getInstance()->getMusicVolume(), 1.f);
}

TEST_F(AudioTest, MusicPathAndSwitch) {
    Audio* a = Audio::getInstance();
    a->initialization();
    a->playMusic("lobby_bg");
    EXPECT_EQ(lm::SoundEngine::instance().getMusicFile(), "audio/music/lobby_bg.mp3");
    EXPECT_TRUE(lm::SoundEngine::instance().isMusicPlaying());
    a->setMusicState(false);
    EXPECT_FALSE(lm::SoundEngine::instance().isMusicPlaying());
    // With music off, the name is remembered but nothing plays; switching it on then starts
    // table_bg, not lobby_bg.
    a->playMusic("table_bg");
    EXPECT_FALSE(lm::SoundEngine::instance().isMusicPlaying());
    a->setMusicState(true);  // the last music comes back
    EXPECT_EQ(lm::SoundEngine::instance().getMusicFile(), "audio/music/table_bg.mp3");
    EXPECT_TRUE(lm::SoundEngine::instance().isMusicPlaying());
}

TEST_F(AudioTest, EffectsSilentUntilPreloadedAndWhenMissingOrOff) {
    Audio* a = Audio::getInstance();
    a->initialization();
    EXPECT_EQ(a->playEffect("chip.ogg"), 0u);  // not preloaded yet
    a->preloadEffects({"chip.ogg", "missing.ogg"});
    // The loaded flag and the effect are looked at only after this wait, and the missing file in
    // the list does not keep the flag from being set.
    a->waitPreload();
    ASSERT_TRUE(a->isEffectsLoaded());
    EXPECT_TRUE(lm::SoundEngine::instance().isEffectPreloaded("audio/effect/chip.ogg"));
    const unsigned id = a->playEffect("chip.ogg", true);
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(lm::SoundEngine::instance().isEffectPlaying(id));
    a->stopEffect(id);
    EXPECT_FALSE(lm::SoundEngine::instance().isEffectPlaying(id));
    EXPECT_EQ(a->playEffect("missing.ogg"), 0u);
    a->setEffectState(false);
    EXPECT_EQ(a->playEffect("chip.ogg"), 0u);
    // Of the four playEffect calls above, only the one that returned an id got as far as the
    // engine.
    EXPECT_EQ(count("playEffect"), 1u);
}

}  // namespace
