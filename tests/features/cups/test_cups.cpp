#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include "LobbyTableFixture.h"
#include "features/cups/GameCupAdd.h"
#include "features/cups/GameCupLayer.h"
#include "features/cups/GameCupListLayer.h"
#include "lm/FrameCache.h"
#include "lm/ImageFrame.h"
#include "lm/Label.h"
#include "lm/MenuItem.h"
#include "lm/SoundEngine.h"
#include "lm/Sprite.h"
#include "lm/TableCell.h"
#include "lm/TableView.h"
#include "lobby/dialogs/SkillHelpLayer.h"
#include "peer/lobby/LobbyReplies.h"
#include "platform/JavaSide.h"
#include "state/GameData.h"
#include "table/components/CGameDeskMenu.h"
#include "table/logic/DravoGameLogic.h"
#include "utils/ComToastText.h"
#include "utils/GoldFallLayer.h"

// The award screen, the flying cup and the cup list on a table layer, the list's lobby
// messages against the test peer.
namespace {

using lm::TestKit;

class Cups : public LobbyTableTest {
protected:
    Cups() : LobbyTableTest(5001, "cccccccccccccccccccccccccccccccc", "CupsTest-key-0000000000000000") {}
    void SetUp() override {
        LobbyTableTest::SetUp();
        lm::TestKit::frame();
    }
    static void addFrame(const std::string& name, float w = 40, float h = 40) {
        lm::FrameCache::instance().addFrame(name, lm::ImageFrame::create("test.png", lm::Rect(0, 0, w, h)));
    }
    GameCupLayer* award() const { return dynamic_cast<GameCupLayer*>(m_layer->getChildByTag(GameCupLayer::kTag)); }
    GameCupAdd* icon() const { return dynamic_cast<GameCupAdd*>(m_layer->getChildByTag(GameCupAdd::kTag)); }
    GameCupListLayer* list() const {
        return dynamic_cast<GameCupListLayer*>(m_layer->getChildByTag(GameCupListLayer::kTag));
    }
    std::vector<lm::Node*> stars() const {
        std::vector<lm::Node*> out;
        for (int i = 0; i < 8; ++i)
            if (lm::Node* s = award()->getChildByTag(GameCupLayer::kTagStar0 + i)) out.push_back(s);
        return out;
    }
    lm::Node* row(int i) const {
        lm::TableCell* cell = list() && list()->getTable() ? list()->getTable()->cellAtIndex(i) : nullptr;
        return cell ? cell->getChildByTag(1) : nullptr;
    }
    // A one-item menu carries its item's tag: the item under it.
    static lm::MenuItem* item(lm::Node* root, int tag) {
        lm::Node* n = root ? TestKit::findByTag(root, tag) : nullptr;
        if (n && !dynamic_cast<lm::MenuItem*>(n)) n = n->getChildByTag(tag);
        return dynamic_cast<lm::MenuItem*>(n);
    }
    // The cup's sound as a file of the search paths, the effects on.
    void loadSound() {
        const std::string dir = m_dir + "/sounds";
        mkdir(dir.c_str(), 0700);
        mkdir((dir + "/audio").c_str(), 0700);
        mkdir((dir + "/audio/effect").c_str(), 0700);
        std::ofstream(dir + "/audio/effect/game_cup.ogg") << "x";
        lm::Files::instance().addSearchPath(dir, true);
        Audio* audio = Audio::getInstance();
        audio->initialization();
        audio->setEffectState(true);
        audio->preloadEffects({"game_cup.ogg"});
        audio->waitPreload();
        lm::SoundEngine::instance().clearHistory();
    }
    static int played(const std::string& effect) {
        int n = 0;
        for (const auto& c : lm::SoundEngine::instance().history())
            n += c.op == "playEffect" && c.file == "audio/effect/" + effect;
        return n;
    }
    bool stacked(int tag) const {
        for (int t : m_layer->getLayerStack())
            if (t == tag) return true;
        return false;
    }
    // The list open with the peer's cups in it.
    void openListed() {
        m_layer->displayGameCupList();
        ASSERT_TRUE(runUntil([&] { return row(0) != nullptr; })) << "no table after the reply";
    }
};

TEST_F(Cups, OnlyCupsOneToTwentySevenShowTheAwardScreen) {
    loadSound();
    const struct {
        int cupId;
        bool shown;
    } cases[] = {{0, false}, {1, true}, {27, true}, {28, false}, {-1, false}};
    for (const auto& c : cases) {
        m_layer->displayGameCup(c.cupId, 500, 2);
        EXPECT_EQ(award() != nullptr, c.shown) << "cup " << c.cupId;
        if (award()) m_layer->removeChildByTag(GameCupLayer::kTag, true);
    }
    // A second one while the first stands does not replace it.
    m_layer->displayGameCup(3, 500, 2);
    m_layer->displayGameCup(4, 900, 1);
    ASSERT_NE(award(), nullptr);
    EXPECT_EQ(award()->getCupID(), 3);
    EXPECT_EQ(award()->getParentLayer(), m_layer);
    EXPECT_EQ(award()->getLocalZOrder(), GameCupLayer::kZOrder);
    EXPECT_EQ(played("game_cup.ogg"), 3);  // cups 1, 27 and 3
}

TEST_F(Cups, StarsAreAtMostFiveNoneBelowOneAndCentred) {
    const float w = lm::Stage::instance().getDisplaySize().width;
    const float h = lm::Stage::instance().getDisplaySize().height;
    const struct {
        int level;
        size_t stars;
    } cases[] = {{0, 0}, {-4, 0}, {1, 1}, {3, 3}, {5, 5}, {6, 5}, {INT_MAX, 5}};
    for (const auto& c : cases) {
        m_layer->displayGameCup(7, 100, c.level);
        ASSERT_NE(award(), nullptr);
        const std::vector<lm::Node*> s = stars();
        ASSERT_EQ(s.size(), c.stars) << "level " << c.level;
        for (size_t i = 0; i < s.size(); ++i) {
            const float n = static_cast<float>(c.stars);
            EXPECT_FLOAT_EQ(s[i]->getPositionX(), (w - (24 * n + 9)) / 2 + 16 + 24.f * i) << c.level << " " << i;
            EXPECT_FLOAT_EQ(s[i]->getPositionY(), h / 2 - 25);
        }
        m_layer->removeChildByTag(GameCupLayer::kTag, true);
    }
}

TEST_F(Cups, TheStarsAndTheNameComeInOnTheClockAndTheGoldAfterOneSecond) {
    m_layer->displayGameCup(5, 1234567, 3);
    ASSERT_NE(award(), nullptr);
    const std::vector<lm::Node*> s = stars();
    ASSERT_EQ(s.size(), 3u);
    lm::Node* gold = award()->getChildByTag(GameCupLayer::kTagGold);
    ASSERT_NE(gold, nullptr);
    EXPECT_FALSE(gold->isVisible());
    EXPECT_EQ(TestKit::textOf(gold->getChildByTag(GameCupLayer::kTagGoldAmount)), "1,234,567");
    EXPECT_EQ(s[0]->getOpacity(), 0);
    advance(0.45);  // star 0 is in, star 2 (after 0.7 s) not yet
    EXPECT_EQ(s[0]->getOpacity(), 255);
    EXPECT_EQ(s[2]->getOpacity(), 0);
    EXPECT_FALSE(gold->isVisible());
    advance(0.6);
    EXPECT_EQ(s[2]->getOpacity(), 255);
    EXPECT_TRUE(gold->isVisible());
    lm::Node* name = award()->getChildByTag(GameCupLayer::kTagName);
    EXPECT_FLOAT_EQ(name->getPositionY(), lm::Stage::instance().getDisplaySize().height / 2 - 52);
}

TEST_F(Cups, MissingPicturesFallBackToTheCommonCupAndTheNameText) {
    // The stand-in sheet has neither: design-size boxes and the string table's name.
    m_layer->displayGameCup(5, 100, 1);
    ASSERT_NE(award(), nullptr);
    lm::Node* cup = award()->getChildByTag(GameCupLayer::kTagCup);
    EXPECT_EQ(cup->getContentSize().width, 160);
    auto* name = dynamic_cast<lm::Label*>(award()->getChildByTag(GameCupLayer::kTagName));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Cup 5");  // "game_cup_name_4": the id less one
    EXPECT_EQ(award()->getChildByTag(GameCupLayer::kTagBg)->getContentSize().width, 720);
    m_layer->removeChildByTag(GameCupLayer::kTag, true);

    addFrame("game_cup_cup_b_on.png");
    m_layer->displayGameCup(5, 100, 1);
    EXPECT_EQ(TestKit::frameNameOf(award()->getChildByTag(GameCupLayer::kTagCup)), "game_cup_cup_b_on.png");
    m_layer->removeChildByTag(GameCupLayer::kTag, true);

    addFrame("game_cup_cup_05.png");
    addFrame("game_cup_txt_5.png");
    m_layer->displayGameCup(5, 100, 1);
    EXPECT_EQ(TestKit::frameNameOf(award()->getChildByTag(GameCupLayer::kTagCup)), "game_cup_cup_05.png");
    EXPECT_EQ(TestKit::frameNameOf(award()->getChildByTag(GameCupLayer::kTagName)), "game_cup_txt_5.png");
}

TEST_F(Cups, AfterSixSecondsTheCupFliesToItsButtonInANormalRoom) {
    GameData::getInstance()->setEnterGameType(0);
    m_layer->displayGameCup(5, 100, 3);
    advance(5.9);
    ASSERT_NE(award(), nullptr);
    EXPECT_EQ(icon(), nullptr);
    advance(0.2);
    EXPECT_EQ(award(), nullptr);
    ASSERT_NE(icon(), nullptr);
    const lm::Vec2 to = icon()->target();
    const lm::Size v = lm::Stage::instance().getDisplaySize();
    EXPECT_FLOAT_EQ(to.x, v.width - 111);
    EXPECT_FLOAT_EQ(to.y, v.height - 38);
    advance(0.65);
    ASSERT_NE(icon(), nullptr);
    EXPECT_FLOAT_EQ(icon()->getPositionX(), to.x);
    EXPECT_FLOAT_EQ(icon()->getScale(), GameCupAdd::kEndScale);
    advance(0.5);  // faded, then gone
    EXPECT_EQ(icon(), nullptr);
}

TEST_F(Cups, InATournamentTheScreenClosesWithoutTheIcon) {
    GameData::getInstance()->setEnterGameType(1);
    m_layer->displayGameCup(5, 100, 3);
    advance(6.1);
    EXPECT_EQ(award(), nullptr);
    EXPECT_EQ(icon(), nullptr);
}

TEST_F(Cups, TheNextHandClosesTheScreenEarlyAndTheCupStillFlies) {
    GameData::getInstance()->setEnterGameType(0);
    m_layer->displayGameCup(5, 100, 3);
    advance(2);
    m_layer->gameCupClear();
    EXPECT_EQ(award(), nullptr);
    ASSERT_NE(icon(), nullptr);
    // The screen's own timer is gone with it: one icon, and none after it landed.
    advance(5);
    EXPECT_EQ(icon(), nullptr);
    m_layer->gameCupClear();  // nothing to close
    EXPECT_EQ(icon(), nullptr);
}

TEST_F(Cups, TheShareButtonPostsTheCup) {
    m_layer->displayGameCup(9, 100, 1);
    const size_t before = platform::JavaSide::instance().log().count("publish");
    ASSERT_NE(item(award(), GameCupLayer::kTagShare), nullptr);
    item(award(), GameCupLayer::kTagShare)->activate();
    ASSERT_EQ(platform::JavaSide::instance().log().count("publish"), before + 1);
    EXPECT_EQ(platform::JavaSide::instance().log().last("publish").args, std::vector<std::string>({"1", "9"}));
}

TEST_F(Cups, AListOpenedBeforeItsReplyBuildsWhenItComes) {
    m_layer->displayGameCupList();
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->getParentLayer(), m_layer);
    EXPECT_TRUE(stacked(GameCupListLayer::kTag));
    EXPECT_NE(list()->getChildByTag(GameCupListLayer::kTagPanel), nullptr);
    EXPECT_EQ(list()->getTable(), nullptr);  // only the panel
    ASSERT_TRUE(runUntil([&] { return list()->getTable() != nullptr; }));
    EXPECT_EQ(received("getCupInfoReq"), 1u);
    EXPECT_EQ(list()->getTable()->getNumberOfCells(), 3);  // the summary and two cups
    ASSERT_NE(row(0), nullptr);
    EXPECT_EQ(TestKit::textOf(TestKit::findByTag(row(0), GameCupListLayer::kTagCupCount)), "3");
    EXPECT_EQ(TestKit::textOf(TestKit::findByTag(row(0), GameCupListLayer::kTagSkill)), "120");
    EXPECT_EQ(TestKit::textOf(TestKit::findByTag(row(0), GameCupListLayer::kTagUserTitle)), "Collector");
    // Cup rows: icon at x 20, share tags 210 + row.
    ASSERT_NE(row(2), nullptr);
    EXPECT_NE(item(row(1), 211), nullptr);
    EXPECT_NE(item(row(2), 212), nullptr);
    // The user has cups: the cup button shows.
    EXPECT_TRUE(m_layer->getGameDeskMenu()->getCupMenuDisplay());
    // A second open while it stands changes nothing.
    m_layer->displayGameCupList();
    EXPECT_EQ(received("getCupInfoReq"), 1u);
}

TEST_F(Cups, AListOpenedWithAHeldReplyBuildsAtOnceAndRebuildsOnTheNext) {
    openListed();
    m_layer->removeChildByTag(GameCupListLayer::kTag, true);
    m_layer->cleanGameLayer(GameCupListLayer::kTag);
    m_layer->displayGameCupList();
    ASSERT_NE(list()->getTable(), nullptr);  // from the held reply, before the new one
    EXPECT_EQ(list()->getTable()->getNumberOfCells(), 3);
    ASSERT_TRUE(runUntil([&] { return received("getCupInfoReq") == 2; }));
    // The next reply lists one cup: the open list follows it.
    m_lobby.On("getCupInfoReq", [](const std::string&) {
        return std::vector<std::string>{
            R"({"type":"getCupInfoRsp","succ":0,"skill":1,"cupNum":1,"goldAward":0,"gemAward":0,)"
            R"("cups":[{"ID":2,"Name":"N","Description":"D","gem":0,"gold":10,"count":1,"grade":1,"nextCount":2}]})"};
    });
    m_layer->displayGameCupList();  // open: no request
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    MsgControl::getInstance()->getCupInfo(m_layer, protocol_selector(DravoGameLayer::CupRspNotify));
    ASSERT_TRUE(runUntil([&] { return list()->getTable()->getNumberOfCells() == 2; }));
    EXPECT_EQ(logic->getCupInfoRsp()->getCupNum(), 1);
    // Nothing pending: the greyed caption, no claim button.
    EXPECT_EQ(item(row(0), GameCupListLayer::kTagClaim), nullptr);
    lm::Node* caption = TestKit::findByTag(row(0), GameCupListLayer::kTagClaim);
    ASSERT_NE(caption, nullptr);
    EXPECT_NE(TestKit::dump(caption).find("Collected"), std::string::npos);
    EXPECT_EQ(caption->getOpacity(), 100);  // greyed
}

TEST_F(Cups, TheClaimTakesTheRedPointOffAndSetsTheGoldAsThePeerSays) {
    DravoGameLogic::getInstance()->getMyGameInfo().gold = 10;
    m_layer->setCupNew(true);
    CGameDeskMenu* menu = m_layer->getGameDeskMenu();
    ASSERT_TRUE(menu->getChildByTag(CGameDeskMenu::kTagCupRed)->isVisible());
    openListed();
    lm::MenuItem* claim = item(row(0), GameCupListLayer::kTagClaim);
    ASSERT_NE(claim, nullptr);
    claim->activate();
    EXPECT_FALSE(menu->getChildByTag(CGameDeskMenu::kTagCupRed)->isVisible());
    ASSERT_TRUE(runUntil([&] { return UserData::getInstance()->getGem() == peer::LobbyReplies::kGem; }));
    EXPECT_EQ(received("receiveCupAwardReq"), 1u);
    EXPECT_EQ(UserData::getInstance()->getGold(), std::stoll(peer::LobbyReplies::kGold));
    EXPECT_EQ(DravoGameLogic::getInstance()->getMyGameInfo().gold, std::stoll(peer::LobbyReplies::kGold));
    EXPECT_TRUE(GoldFallLayer::getInstance()->isShown());
    // The button stays until the next list: a second press claims again.
    item(row(0), GameCupListLayer::kTagClaim)->activate();
    ASSERT_TRUE(runUntil([&] { return received("receiveCupAwardReq") == 2; }));
    EXPECT_EQ(received("getCupInfoReq"), 1u);
}

TEST_F(Cups, HelpShareAndCloseButtons) {
    openListed();
    GameCupListLayer* l = list();
    item(l, GameCupListLayer::kTagHelp)->activate();
    ASSERT_NE(dynamic_cast<SkillHelpLayer*>(l->getChildByTag(GameCupListLayer::kTagSkillHelp)), nullptr);
    EXPECT_EQ(l->getChildByTag(GameCupListLayer::kTagSkillHelp)->getLocalZOrder(), 1000);
    item(l, GameCupListLayer::kTagHelp)->activate();  // once only
    size_t helps = 0;
    for (lm::Node* c : l->getChildren()) helps += c->getTag() == GameCupListLayer::kTagSkillHelp;
    EXPECT_EQ(helps, 1u);

    const size_t before = platform::JavaSide::instance().log().count("publish");
    item(row(2), 212)->activate();  // the second cup: id 5
    ASSERT_EQ(platform::JavaSide::instance().log().count("publish"), before + 1);
    EXPECT_EQ(platform::JavaSide::instance().log().last("publish").args, std::vector<std::string>({"1", "5"}));
    EXPECT_EQ(GameCupListLayer::shareTag(0), -1);
    EXPECT_EQ(GameCupListLayer::shareTag(INT_MAX), -1);

    const size_t notices = received("getEventNotifyReq");
    item(l, GameCupListLayer::kTagClose)->activate();
    EXPECT_EQ(list(), nullptr);
    EXPECT_FALSE(stacked(GameCupListLayer::kTag));
    ASSERT_TRUE(runUntil([&] { return received("getEventNotifyReq") == notices + 1; }));
}

TEST_F(Cups, AFailedListShowsItsToastOnlyWhileTheCupButtonShows) {
    m_lobby.On("getCupInfoReq", [](const std::string&) {
        return std::vector<std::string>{R"({"type":"getCupInfoRsp","succ":1,"emsg":"no cups today"})"};
    });
    m_layer->displayGameCupList();
    ASSERT_TRUE(runUntil([&] { return received("getCupInfoReq") == 1; }));
    runUntil([] { return false; }, 0.3);
    EXPECT_EQ(lm::TestKit::findByTag(m_scene, ComToastText::kTag), nullptr);
    EXPECT_EQ(DravoGameLogic::getInstance()->getCupInfoRsp(), nullptr);
    EXPECT_EQ(list()->getTable(), nullptr);
    m_layer->getGameDeskMenu()->displayCupMenu();
    MsgControl::getInstance()->getCupInfo(m_layer, protocol_selector(DravoGameLayer::CupRspNotify));
    ASSERT_TRUE(runUntil([&] { return lm::TestKit::findByTag(m_scene, ComToastText::kTag) != nullptr; }));
    EXPECT_NE(TestKit::dump(TestKit::findByTag(m_scene, ComToastText::kTag)).find("no cups today"), std::string::npos);
}

TEST_F(Cups, AReplyAfterTheTableWentReachesNothing) {
    m_layer->initNormalRoomInfo();  // asks for the cups
    m_layer->displayGameCupList();
    m_layer->receiveCupAward();
    MsgControl* control = MsgControl::getInstance();
    EXPECT_EQ(control->callbackCount("getCupInfoRsp"), 1u);
    EXPECT_EQ(control->callbackCount("receiveCupAwardRsp"), 1u);
    m_scene->removeChild(m_layer, true);
    m_layer = nullptr;
    lm::TestKit::frame();
    EXPECT_EQ(control->callbackCount("getCupInfoRsp"), 0u);
    EXPECT_EQ(control->callbackCount("receiveCupAwardRsp"), 0u);
    // The replies come back to a freed table: nothing is called (ASan would see it).
    ASSERT_TRUE(runUntil([&] { return received("receiveCupAwardReq") == 1 && received("getCupInfoReq") == 2; }));
    runUntil([] { return false; }, 0.5);
    EXPECT_EQ(UserData::getInstance()->getGem(), 0);
}

}  // namespace
