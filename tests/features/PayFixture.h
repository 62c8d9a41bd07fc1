/*
 * Puts the inputs of the pay flow under a test's control and reads back what the flow did.
 * UserData, DravoConfig, the deployment and the Java call log are process-wide, so SetUp prepares
 * them before the base fixture brings the table up, and TearDown resets them after the base has
 * taken it down. Between the two, a test sets packages and the pay mode, presses buttons in the
 * dialog, then looks at the Java calls, the statistics lists, the lobby queue or the table
 * requests.
 */
#pragma once

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TableLogicFixture.h"
#include "core/DravoConfig.h"
#include "lm/SpriteItem.h"
#include "net/SocketWrapper.h"
#include "platform/Deployment.h"
#include "platform/JavaSide.h"
#include "protocol/GetGemPackageRsp.h"
#include "protocol/OtherMessagePush.h"
#include "state/UserData.h"

// The table in a session with the user's money, the gem package list, the pushed pay
// switches and the deployment's fallback package under the test's control; the Java
// side's calls recorded.
class PayFixture : public TableLogicFixture {
protected:
    // None of these can be mistaken for an id that setPackages writes (pkg1, svc1, inapp1), so a
    // pay call carrying one of them took the deployment's fallback.
    static constexpr const char* kFallbackProduct = "24681357";
    static constexpr const char* kFallbackService = "0123456789abcdef0123456789abcdef";
    static constexpr const char* kFallbackInapps = "fedcba9876543210fedcba9876543210";

    // The log is cleared before the base SetUp, so any Java call made while the table comes up is
    // still in it when the test body starts.
    void SetUp() override {
        UserData::desInstance();
        m_savedDeployment = platform::Deployment::current();
        platform::Deployment d = m_savedDeployment;
        // Only the fallback package changes; the copy keeps every other setting of the current
        // deployment.
        d.setFallbackPackage(kFallbackProduct, kFallbackService, kFallbackInapps);
        platform::Deployment::setCurrent(d);
        DravoConfig::getInstance()->setEndpoints(0);
        platform::JavaSide::instance().log().clear();
        TableLogicFixture::SetUp();
        UserData::getInstance()->setId(1);
    }
    // The base goes first, so the table is taken down while its user data and the test's
    // deployment are still in place.
    void TearDown() override {
        TableLogicFixture::TearDown();
        UserData::desInstance();
        platform::Deployment::setCurrent(m_savedDeployment);
        DravoConfig::getInstance()->setEndpoints(0);
        platform::JavaSide::instance().log().clear();
    }

    // n packages: package i has id i + 1, (i + 1) * 10 gems, price "$<i+1>.99",
    // product "pkg<i+1>", and the Fortumo ids when `fortumo`.
    static void setPackages(int n, bool fortumo = true) {
        std::string list;
        for (int i = 1; i <= n; ++i) {
            const std::string k = std::to_string(i);
            // With n = 2 the second object has id 2, gem and gemNow 20, price $2.99 and pkgid
            // pkg2. Without `fortumo` the svcid and inapps keys stay, but hold no id. For n = 0
            // the loop adds nothing and an empty list is decoded.
            list += (i > 1 ? "," : "") + std::string("{\"id\":") + k + ",\"gem\":" + std::to_string(i * 10) +
                    ",\"gemNow\":" + std::to_string(i * 10) + ",\"price\":\"$" + k + ".99\",\"pkgid\":\"pkg" + k +
                    "\",\"svcid\":\"" + (fortumo ? "svc" + k : "") + "\",\"inapps\":\"" + (fortumo ? "inapp" + k : "") +
                    "\"}";
        }
        decodeGemList("{\"type\":\"getGemPackageRsp\",\"succ\":0,\"list\":[" + list + "]}");
    }
    static void decodeGemList(const std::string& json) {
        cJSON* root = cJSON_Parse(json.c_str());
        // Malformed JSON parses to null. The assert then leaves this helper only; the calling test
        // is marked failed but runs on.
        ASSERT_NE(root, nullptr);
        UserData::getInstance()->gemPackageRsp->decode(root);
        // The tree is freed here, so nothing may hold pointers into it after decode.
        cJSON_Delete(root);
    }
    static void setPayMode(int mode) { UserData::getInstance()->otherMessagePush->setPayMode(mode); }
    static std::vector<platform::JavaCall> javaCalls(const std::string& name) {
        std::vector<platform::JavaCall> out;
        for (const platform::JavaCall& c : platform::JavaSide::instance().log().calls())
            if (c.name == name) out.push_back(c);
        return out;
    }
    // The channel clicks counted: "mpay_" Google Play, "xpay_" Xsolla, "gpay_" Fortumo, then
    // the package's level.
    static std::vector<std::string> payTypes() {
        std::vector<std::string> out;
        for (const StatisticsInfos& i : DataStatistics::getInstance()->getPayTypeList()) out.push_back(i.name);
        return out;
    }
    static std::vector<std::string> payEntries() {
        std::vector<std::string> out;
        for (const StatisticsInfos& i : DataStatistics::getInstance()->getPayEnterList()) out.push_back(i.name);
        return out;
    }
    // The normal pictures of the channel list's buttons, top first.
    std::vector<std::string> listButtons() const {
        // Children that are not SpriteItems are left out, while a button without a normal picture
        // still takes a place. Positions here match those of pressListButton only if every child
        // of the menu is a SpriteItem. No dialog or no list gives an empty result.
        std::vector<std::string> out;
        lm::Node* list = dialog()
                             ? lm::TestKit::findByTagPath(dialog(), {GameDialog::kTagFrame, GameDialog::kTagListMenu})
                             : nullptr;
        if (!list) return out;
        for (lm::Node* item : list->getChildren())
            if (auto* s = dynamic_cast<lm::SpriteItem*>(item))
                out.push_back(s->getNormalImage() ? s->getNormalImage()->getName() : "");
        return out;
    }
    // Presses list button i (0 the top).
    bool pressListButton(size_t i) const {
        lm::Node* list = dialog()
                             ? lm::TestKit::findByTagPath(dialog(), {GameDialog::kTagFrame, GameDialog::kTagListMenu})
                             : nullptr;
        // The index counts all children of the menu. A missing list, an index past the end or a
        // child that is no MenuItem returns false and presses nothing.
        if (!list || i >= list->getChildren().size()) return false;
        auto* item = dynamic_cast<lm::MenuItem*>(list->getChildren()[i]);
        if (!item) return false;
        item->activate();
        return true;
    }
    static size_t lobbyQueued() { return SocketWrapper::getInstance()->queuedLobbyTexts(); }
    // The table requests of that command, in order: their byte at 45.
    static std::vector<int> sentBytes(uint32_t command) {
        std::vector<int> out;
        // Index 45 needs at least 46 bytes. Shorter requests are skipped, so the result can have
        // fewer entries than there were requests of that command.
        for (const TableRequest& r : logic()->getSentRequests())
            if (r.command == command && r.data.size() > 45) out.push_back(r.data[45]);
        return out;
    }

    platform::Deployment m_savedDeployment;
};
