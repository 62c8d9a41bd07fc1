#pragma once

#include <string>

#include "SlotFixture.h"
#include "features/player/CGamePlayerInfoMenu.h"
#include "features/player/CGamePlyerInfoLayer.h"
#include "lm/Journal.h"
#include "lm/Menu.h"
#include "lm/Sprite.h"
#include "peer/lobby/LobbyReplies.h"

// A normal table of six with the local player (user 1, chair 0) and user 7 (chair 1),
// the presents priced 100 to 500, and the lobby's profile replies handed out as the
// stream would.
class PlayerCardFixture : public SlotFixture {
protected:
    void SetUp() override {
        SlotFixture::SetUp();
        feed(R::R_GIFT_CONFIG, R::GiftConfig({100, 200, 300, 400, 500}));
        lm::Journal::instance().clear();
    }

    CGamePlayerInfoMenu* seatButtons() const {
        return dynamic_cast<CGamePlayerInfoMenu*>(m_layer->getChildByTag(CGamePlayerInfoMenu::kTag));
    }
    CGamePlyerInfoLayer* card() const { return dynamic_cast<CGamePlyerInfoLayer*>(m_layer->getChildByTag(102)); }

    // The lobby's profile of a user, with the fields the tests change.
    static std::string profile(int userId, int faceId, int gender, const std::string& winRate = "52%") {
        std::string r =
            peer::LobbyReplies::Record("getUserInfoRsp", R"({"friendUserID":)" + std::to_string(userId) + "}");
        cJSON* root = cJSON_Parse(r.c_str());
        cJSON_ReplaceItemInObject(root, "faceid", cJSON_CreateNumber(faceId));
        cJSON_ReplaceItemInObject(root, "gender", cJSON_CreateNumber(gender));
        cJSON_ReplaceItemInObject(root, "winRate", cJSON_CreateString(winRate.c_str()));
        char* printed = cJSON_PrintUnformatted(root);
        r = printed;
        cJSON_free(printed);
        cJSON_Delete(root);
        return r;
    }
    // Taps the seat of a view and answers with the profile of the user sitting there.
    CGamePlyerInfoLayer* openCard(int view, int faceId = 4, int gender = 1, const std::string& winRate = "52%") {
        if (!press(seatButtons()->getItem(view))) return nullptr;
        deliver(profile(logic()->getUserIdByViewId(view), faceId, gender, winRate));
        return card();
    }
    lm::MenuItem* button(int tag) const {
        lm::Node* menu = card() ? card()->getChildByTag(CGamePlyerInfoLayer::kTagButtons) : nullptr;
        return menu ? dynamic_cast<lm::MenuItem*>(menu->getChildByTag(tag)) : nullptr;
    }
    const TableRequest* lastPresent() const {
        const TableRequest* found = nullptr;
        for (const TableRequest& r : logic()->getSentRequests())
            if (r.command == 4070) found = &r;
        return found;
    }
    static int32_t int32At(const std::vector<uint8_t>& d, size_t at) {
        return static_cast<int32_t>(d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<uint32_t>(d[at + 3]) << 24);
    }
};
