#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/Audio.h"
#include "core/ResourceLoader.h"
#include "hall/logic/WrcChatDataMgr.h"
#include "hall/logic/WrcChatMsgItem.h"
#include "hall/logic/WrcGameLayer.h"
#include "hall/logic/WrcGameLogic.h"
#include "hall/logic/WrcHeart.h"
#include "hall/logic/WrcHistoryData.h"
#include "hall/logic/WrcUserListData.h"
#include "hall/wire/WrcGameMsg.h"
#include "lm/Files.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TestKit.h"
#include "net/CCProtocol.h"
#include "peer/hall/HallRecords.h"
#include "state/GameData.h"
#include "state/UserData.h"
#include "support/TestAssets.h"
#include "table/logic/GameDialog.h"

// A running scene with the hall layer and its session (no connection:
// replies are handed to the messenger directly), on the manual clock.
class HallFixture : public ::testing::Test {
protected:
    using Bytes = peer::Bytes;
    using R = peer::HallRecords;
    using Areas = peer::HallRecords::Areas;
    static constexpr int32_t kMe = 1;

    void SetUp() override {
        lm::Stage::instance().reset();
        WrcGameLogic::desInstance();
        lm::Files::instance().addSearchPath(testAssetsDir(), true);
        ResourceLoader::getInstance()->loadStringResource("strings.xml");
        m_scene = lm::Scene::create();
        lm::Stage::instance().startWithScene(m_scene);
        newLayer();
    }
    void TearDown() override {
        lm::Stage::instance().reset();
        lm::ReleasePool::instance().drain();
        WrcGameLogic::desInstance();
        // The hall's sounds start Audio's preload thread: joined here, not left running.
        Audio::desInstance();
    }

    // A fresh hall visit: a new layer, so a new session.
    void newLayer() {
        if (m_layer) m_scene->removeChildByTag(6, true);
        lm::ReleasePool::instance().drain();
        m_layer = WrcGameLayer::create();
        ASSERT_NE(m_layer, nullptr);
        m_scene->addChild(m_layer, 0, 6);
        lm::TestKit::advance(0.05f);
    }

    static WrcGameLogic* logic() { return WrcGameLogic::peekInstance(); }
    static WrcGameMsg* msg() { return logic()->getGameMsg(); }
    static std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }

    // One reply as the dispatcher hands it out.
    static void feed(uint32_t command, const Bytes& data) {
        CCProtocol* p = new CCProtocol(CCProtocol::kBinary, 1, command, reinterpret_cast<const char*>(data.data()),
                                       static_cast<unsigned>(data.size()));
        msg()->msgReceiver(p);
        p->release();
    }
    // The same reply from a heap block of exactly its size (so a read past it
    // shows under ASan), through the messenger's size check and dispatch;
    // true when a handler took it.
    static bool feedExact(uint32_t command, const Bytes& data) {
        std::unique_ptr<uint8_t[]> block(data.empty() ? nullptr : new uint8_t[data.size()]);
        if (!data.empty()) std::memcpy(block.get(), data.data(), data.size());
        const int32_t id = static_cast<int32_t>(command);
        if (WrcGameMsg::checkReply(id, block.get(), data.size()) != ReplyVerdict::Handle) return false;
        return WrcGameMsg::replies().dispatch(*logic(), id, block.get(), data.size());
    }
    static Bytes cut(Bytes b, size_t less) {
        b.resize(b.size() >= less ? b.size() - less : 0);
        return b;
    }

    // Signed in as user 1 with 10 gems and 50,000 gold; finished with 305.
    void login(bool finish = true) {
        feed(R::R_LOGIN_SUCCESS, R::MyGameInfo(kMe, 10, 50000));
        if (finish) feed(R::R_LOGIN_FINISHED, R::LoginFinished(1));
    }
    static Bytes round(uint8_t kind, uint16_t clock, uint16_t length, uint8_t winner = 1) {
        return R::RoundData(kind, clock, length, 2, {0x11, 0x22, 0x33, 0x04, 0x15, 0x26, 0x37, 0x08, 0x19}, Areas{},
                            winner);
    }

    // The newest line of the chat history as "kind user name content" ("" with none).
    static std::string lastChat() {
        const std::vector<WrcChatMsgItem*> lines = logic()->getWrcChatDataPtr()->getRoomChatItems();
        if (lines.empty()) return "";
        const WrcChatMsgItem* l = lines.back();
        return std::to_string(l->getType()) + " " + std::to_string(l->getUserId()) + " " + l->getName() + " " +
               l->getContent();
    }
    static std::vector<int32_t> userIds() {
        std::vector<int32_t> ids;
        for (const auto& u : logic()->getUserListData()->getUserListAllInfo()) ids.push_back(u->userId);
        return ids;
    }
    // The trend's full list, oldest first.
    static std::vector<int32_t> winners() {
        const WrcHistoryData* h = logic()->getGameHistoryData();
        return std::vector<int32_t>(h->getFullList(), h->getFullList() + h->getNewHistoryNum());
    }

    GameDialog* dialog() const { return m_layer->getDialog(); }
    std::string dialogText() const { return dialog() ? dialog()->getText() : std::string(); }
    size_t sent(uint32_t command) const {
        size_t n = 0;
        for (const TableRequest& r : logic()->getSentRequests()) n += r.command == command;
        return n;
    }
    static bool has(const std::vector<std::string>& calls, const std::string& call) {
        for (const std::string& c : calls)
            if (c == call) return true;
        return false;
    }

    lm::Scene* m_scene = nullptr;
    WrcGameLayer* m_layer = nullptr;
};
