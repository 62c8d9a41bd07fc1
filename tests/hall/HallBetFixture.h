/*
 * Brings the hall to a state where bets can be placed, then lets a test act by taps and read the
 * outcome from nodes, the logic and the sound history. SetUp makes the folder first, then the
 * scene, the sounds, the login and the configuration, since the sounds need the folder and the
 * replies need the hall's session. To place a bet, a test calls openBetting, picks a chip with
 * chooseChip and then taps an area.
 */
#pragma once

#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "HallSceneFixture.h"
#include "core/Audio.h"
#include "hall/components/WrcChipSelect.h"
#include "hall/components/WrcChipStack.h"
#include "hall/components/WrcChipStackCollect.h"
#include "hall/components/WrcChipStackManager.h"
#include "hall/components/WrcChipXZRect.h"
#include "hall/components/WrcPlayMenu.h"
#include "hall/popups/WrcShopLayer.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/Prefs.h"
#include "lm/SoundEngine.h"
#include "utils/ComToastText.h"
#include "utils/GameRandom.h"

// The hall scene signed in with a game configuration, the hall's sounds
// loaded (so every effect shows in the sound engine's history), the random
// source seeded, and helpers to bet through the touch items.
class HallBetFixture : public HallSceneFixture {
protected:
    // The default chips, smallest first. login gives 50000 gold, so the fourth chip uses all of it
    // and the fifth costs more.
    static constexpr std::array<int32_t, 5> kChips{1000, 5000, 10000, 50000, 100000};

    void SetUp() override {
        GameRandom::setRandSeed(5);
        // The sounds and the audio switches in a folder of this test's own.
        const char* tmp = std::getenv("TMPDIR");
        // mkdtemp overwrites the six trailing X in place, so the pattern must be a writable string
        // and its final text is the folder's name.
        std::string pattern = std::string(tmp ? tmp : "/tmp") + "/dravo-hall-bet-XXXXXX";
        ASSERT_NE(mkdtemp(&pattern[0]), nullptr);
        m_soundDir = pattern;
        // The path belongs to a process-wide instance, so the old one is kept for TearDown. It is
        // switched before the base SetUp, so the hall already starts on this folder's preferences.
        m_oldPrefs = lm::Prefs::instance().getPath();
        lm::Prefs::instance().setPath(m_soundDir + "/prefs.txt");
        HallSceneFixture::SetUp();
        loadSounds();
        login();
        config();
        // Cleared last, so that played leaves out effects started by the login or the
        // configuration.
        lm::SoundEngine::instance().clearHistory();
    }

    void TearDown() override {
        HallSceneFixture::TearDown();
        lm::Prefs::instance().setPath(m_oldPrefs);
        // The base TearDown has already joined Audio's preload thread, so the files are not
        // removed while it still loads them.
        std::system(("rm -rf '" + m_soundDir + "'").c_str());
    }

    void loadSounds() {
        mkdir((m_soundDir + "/audio").c_str(), 0700);
        mkdir((m_soundDir + "/audio/effect").c_str(), 0700);
        const std::vector<std::string> sounds = {
            "wrc_select_chip.ogg",    "game_xz_0.ogg",         "game_xz_1.ogg",       "wrc_add_chip.ogg",
            "game_collectchip.ogg",   "wrc_add_voice_0.ogg",   "wrc_add_voice_1.ogg", "wrc_add_voice_2.ogg",
            "wrc_add_voice_full.ogg", "game_pokerdisplay.ogg", "wrc_lose.ogg",        "wrc_gold_add.ogg",
            "wrc_time_remain.ogg"};
        for (const std::string& s : sounds) std::ofstream(m_soundDir + "/audio/effect/" + s) << "x";
        lm::Files::instance().addSearchPath(m_soundDir, true);
        Audio* audio = Audio::getInstance();
        audio->initialization();
        audio->setEffectState(true);
        audio->preloadEffects(sounds);
        // Preloading runs on its own thread, so wait for it before any reply is fed.
        audio->waitPreload();
    }
    // How often an effect was played since the last clearHistory.
    static int played(const std::string& effect) {
        int n = 0;
        // Takes a bare file name: wrc_lose.ogg is compared with audio/effect/wrc_lose.ogg. Each
        // match adds 1, as true converts to int.
        for (const auto& c : lm::SoundEngine::instance().history())
            n += c.op == "playEffect" && c.file == "audio/effect/" + effect;
        return n;
    }

    // The limits come first and the chips last, unlike in R::GameConfig, so a test can pass limits
    // alone. The last four default limits are 50000, below the largest default chip.
    void config(const Areas& limits = Areas{1000000, 100000, 1000000, 50000, 50000, 50000, 50000},
                const std::array<float, 7>& ratios = {1, 8, 0.95f, 2, 3, 3, 2},
                const std::array<uint16_t, 7>& kinds = {1, 2, 3, 4, 5, 6, 7}, std::array<int32_t, 5> chips = kChips) {
        feed(R::R_GAME_CONFIG, R::GameConfig(chips, kinds, ratios, limits));
    }
    // Betting open at once: a round joined late with 15 of 24 seconds left.
    void openBetting() {
        feed(R::R_GAME_DATA, round(1, 15, 24));
        lm::TestKit::frame();
    }
    void setGold(int64_t gold) { logic()->getMyGameInfo().gold = gold; }

    WrcChipXZRect* areas() const { return m_layer->getWrcChipXZRect(); }
    WrcChipSelect* select() const { return m_layer->getWrcChipSlelect(); }
    WrcPlayMenu* menu() const { return m_layer->getWrcPlayMenu(); }
    WrcChipStackManager* stacks() const { return m_layer->getWrcChipStackManager(); }
    WrcChipStack* stack(int area) const { return stacks()->getStack(area); }
    WrcChipStackCollect* collect() const { return m_layer->getWrcChipCollect(); }

    // Touches as a finger would: the chip button, then the area's first touch rectangle.
    bool chooseChip(int index) { return lm::TestKit::tapNode(select()->getChipItem(index)); }
    bool tapArea(int area, size_t rect = 0) {
        const std::vector<lm::MenuItem*> items = areas()->getAreaItems(area);
        // An index past the area's rectangles gives false without a tap, just as a failed tap
        // does.
        return rect < items.size() && lm::TestKit::tapNode(items[rect]);
    }
    bool press(lm::MenuItem* button) { return lm::TestKit::tapNode(button); }
    std::string toastText() const { return lm::TestKit::textOf(m_scene->getChildByTag(ComToastText::kTag)); }
    bool shopOpen() const { return m_layer->getChildByTag(WrcGameLayer::kTagQuickShop) != nullptr; }
    int shopTab() const {
        // dynamic_cast turns null into null, so a closed shop and a node of another type both give
        // -1.
        auto* shop = dynamic_cast<WrcShopLayer*>(m_layer->getChildByTag(WrcGameLayer::kTagQuickShop));
        return shop ? shop->getMode() : -1;  // what the opener asked for
    }
    std::array<int32_t, 7> tmp() const {
        std::array<int32_t, 7> out{};
        for (int a = 0; a < 7; ++a) out[a] = logic()->getMyXZGoldTmp(a);
        return out;
    }
    // The frames of an amount row, left to right, digits as their text.
    static std::vector<std::string> amountParts(const lm::Node* row) {
        std::vector<std::string> out;
        if (!row) return out;
        for (const lm::Node* n : row->getChildren()) {
            // Text wins, then the frame name, then the node's own name: a child with the text 7
            // gives 7, a picture without text its frame name.
            const std::string t = lm::TestKit::textOf(n);
            out.push_back(!t.empty()                            ? t
                          : lm::TestKit::frameNameOf(n).empty() ? n->getName()
                                                                : lm::TestKit::frameNameOf(n));
        }
        return out;
    }

    std::string m_soundDir;
    std::string m_oldPrefs;
};
