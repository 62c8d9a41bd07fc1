#pragma once

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableLogicFixture.h"
#include "core/ResourceLoader.h"
#include "features/slot/DravoSlot.h"
#include "features/slot/DravoSlotData.h"
#include "lm/FrameCache.h"
#include "lm/Label.h"
#include "lm/MenuItem.h"
#include "net/CCProtocol.h"
#include "net/MsgControl.h"
#include "net/SocketWrapper.h"
#include "state/UserData.h"
#include "utils/ComToastText.h"
#include "utils/SceneOverlay.h"
#include "utils/TableText.h"

// A normal-room table in a session with the slot machine's frames; the slot replies and
// pushes are handed out by the dispatcher's registry, as the lobby stream would, and the
// lobby requests the table queues are read back (no lobby connection runs).
class SlotFixture : public TableLogicFixture {
protected:
    void SetUp() override {
        TableLogicFixture::SetUp();
        // The real texts, so the filled amounts show.
        ResourceLoader::getInstance()->loadStringResource("strings.xml");
        lm::FrameCache::instance().addFramesFromFile("slot_poker.plist");
        login(6, {{0, 1}, {1, 7}});
        UserData::getInstance()->setGold(0);
        setGold(1000000);
        logic()->getMyGameInfo().gems = 100;
    }
    void TearDown() override {
        TableLogicFixture::TearDown();
        SocketWrapper::desInstance();
        MsgControl::desInstance();
        UserData::desInstance();
    }

    static void setGold(int64_t gold) { logic()->getMyGameInfo().gold = gold; }
    static std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }

    // One lobby message to every callback registered for its "type".
    static void deliver(const std::string& json) {
        cJSON* root = cJSON_Parse(json.c_str());
        const cJSON* type = root ? cJSON_GetObjectItemCaseSensitive(root, "type") : nullptr;
        const std::string key = cJSON_IsString(type) ? type->valuestring : "";
        cJSON_Delete(root);
        auto* p = new CCProtocol(CCProtocol::kJson, key, json.data(), static_cast<unsigned>(json.size()));
        MsgControl::getInstance()->handoutProtocol(key, p);
        p->release();
    }
    // The "type"s of the lobby requests queued so far, in order.
    static std::vector<std::string> sentTypes() {
        std::vector<std::string> out;
        for (const std::string& t : SocketWrapper::getInstance()->queuedLobbyTextList()) {
            cJSON* root = cJSON_Parse(t.c_str());
            const cJSON* type = root ? cJSON_GetObjectItemCaseSensitive(root, "type") : nullptr;
            out.push_back(cJSON_IsString(type) ? type->valuestring : "");
            cJSON_Delete(root);
        }
        return out;
    }
    static size_t sentCount(const std::string& type) {
        size_t n = 0;
        for (const std::string& t : sentTypes()) n += t == type;
        return n;
    }
    // The last queued request of that type, or "".
    static std::string lastSent(const std::string& type) {
        std::string found;
        for (const std::string& t : SocketWrapper::getInstance()->queuedLobbyTextList())
            if (t.find("\"type\":\"" + type + "\"") != std::string::npos) found = t;
        return found;
    }

    DravoSlotData* data() const { return m_layer->getSlotData(); }
    DravoSlot* machine() const { return dynamic_cast<DravoSlot*>(m_layer->getSlotLayer()); }

    static std::string wagersJson(const std::vector<int>& wagers) {
        std::string list;
        for (int w : wagers) list += (list.empty() ? "" : ",") + std::to_string(w);
        return "[" + list + "]";
    }
    static std::string initReply(const std::vector<int>& wagers, int level = 1, int maxLevel = 3) {
        return R"({"type":"SlotsInitRsp","succ":0,"minGold":1000,"level":)" + std::to_string(level) +
               R"(,"maxLevel":)" + std::to_string(maxLevel) +
               R"(,"gradeGemCost":20,"gradeTip":"Raise the bets?","wagers":)" + wagersJson(wagers) + "}";
    }
    static std::string startReply(int a, int b, int type, const std::string& gold = "900000") {
        return R"({"type":"SlotsStartRsp","succ":0,"pokers":[)" + std::to_string(a) + "," + std::to_string(b) +
               R"(],"pokerType":)" + std::to_string(type) + R"(,"gold":")" + gold + "\"}";
    }
    static std::string changeReply(int index, int card, int type) {
        return R"({"type":"SlotsChangeRsp","succ":0,"index":)" + std::to_string(index) + R"(,"newPoker":)" +
               std::to_string(card) + R"(,"pokerType":)" + std::to_string(type) + R"(,"gold":"800000"})";
    }
    static std::string endReply(int type, int win) {
        return R"({"type":"SlotsEndRsp","succ":0,"pokerType":)" + std::to_string(type) + R"(,"wingold":)" +
               std::to_string(win) + R"(,"gold":"950000"})";
    }

    // The machine opened by the slot button's road: the request, then its reply.
    DravoSlot* openMachine(const std::vector<int>& wagers = {100, 500, 1000}) {
        m_layer->SlotInitReq();
        deliver(initReply(wagers));
        return machine();
    }
    // Presses a button as a tap would (its callback), if it shows and is enabled.
    static bool press(lm::MenuItem* item) {
        if (!item || !item->isVisible() || !item->isEnabled()) return false;
        item->activate();
        return true;
    }
    static std::string toastText() {
        auto* label = dynamic_cast<lm::Label*>(SceneOverlay::find(ComToastText::kTag));
        return label ? label->getString() : "";
    }
};
