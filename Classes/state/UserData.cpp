/*
 * Keeps the signed-in user's state in one lazily made instance and derives from it the gold text,
 * the red dots, order ids and the gem package for an amount. An event reply sets the reward flags
 * through applyEventNotify; checkNewItem turns those flags into dots, so it has to run afterwards
 * for the dots to follow the reply. The package lookups share choosePackage and read the list in
 * gemPackageRsp.
 */
#include "state/UserData.h"

#include <cstdio>
#include <ctime>

#include "protocol/GetEventNotifyRsp.h"
#include "protocol/GetGemPackageRsp.h"
#include "protocol/GetUserInfoRsp.h"
#include "protocol/OtherMessagePush.h"
#include "utils/StringFormat.h"

namespace {
UserData* s_userData = nullptr;
}

UserData* UserData::getInstance() {
    if (!s_userData) s_userData = new UserData();
    return s_userData;
}

UserData* UserData::peekInstance() { return s_userData; }

void UserData::desInstance() {
    delete s_userData;
    s_userData = nullptr;
}

UserData::UserData()
    : userInfoRsp(new GetUserInfoRsp()),
      otherMessagePush(new OtherMessagePush()),
      gemPackageRsp(new GetGemPackageRsp()) {
    // m_gold starts at 0 without passing through setGold, so the matching text is made here.
    m_goldDisplay = StringFormat::getGoldDisplay(0);
}

UserData::~UserData() {
    delete userInfoRsp;
    delete otherMessagePush;
    delete gemPackageRsp;
}

void UserData::setGold(int64_t gold) {
    m_gold = gold;
    m_goldDisplay = StringFormat::getGoldDisplay(gold);
}

void UserData::addUserGameCount(int n) { m_gameCount += n; }

std::string UserData::getOrderIDByUserID(int userId, int extra) const {
    return getOrderIDByUserID(userId, extra, static_cast<long>(std::time(nullptr)));
}

std::string UserData::getOrderIDByUserID(int userId, int extra, long nowSeconds) const {
    char buf[64];
    // User 7 at second 1000 gives "7-1000-3" with extra 3 and "7-1000" with extra -1.
    if (extra != -1)
        std::snprintf(buf, sizeof buf, "%d-%ld-%d", userId, nowSeconds, extra);
    else
        std::snprintf(buf, sizeof buf, "%d-%ld", userId, nowSeconds);
    return buf;
}

void UserData::checkNewItem() {
    setShopNewItem(getHasExchangableItem());
    setRewardNewItem(getHasVipReward() || getHasHVipReward() || getHasDailyTaskReward());
    setActivityNewItem(getNewActivityItem() || getHasActivityReward() || getHasSysTaskReward());
    setRankNewItem(getHasCupReward());
}

void UserData::applyEventNotify(const GetEventNotifyRsp& reply) {
    if (reply.getSucc() != 0) return;
    setHasVipReward(reply.getHasVipReward() != 0);
    setHasHVipReward(reply.getHasHVipReward() != 0);
    setHasExchangableItem(reply.getHasExchangableItem() != 0);
    setHasTaskReward(reply.getHasTaskReward() != 0);
    setHasSysTaskReward(reply.getSysTaskReward() != 0);
    setHasDailyTaskReward(reply.getDailyTaskReward() != 0);
    setNewActivityItem(reply.getNewActivityItem() != 0);
    setHasActivityReward(reply.getHasActivityReward() != 0);
    setHasCupReward(reply.getHasCupReward() != 0);
}

int UserData::choosePackage(int amount) const {
    const std::vector<GemPackageItem*> list = gemPackageRsp->getGemPackagesItem();
    if (list.empty()) return -1;
    // The first match in list order wins, so it is the smallest fitting package only when the list
    // rises by gems. With 100, 500 and 1000 gems, an amount of 300 gives index 1; 5000 matches
    // none and falls to the last, index 2.
    for (size_t i = 0; i < list.size(); ++i) {
        const int gems = getFirstCharge() != 0 ? list[i]->getgemNow() : list[i]->getgem();
        if (gems >= amount) return static_cast<int>(i);
    }
    return static_cast<int>(list.size()) - 1;
}

std::string UserData::getPkgidByAmount(int amount) const {
    const int i = choosePackage(amount);
    return i < 0 ? std::string() : gemPackageRsp->getGemPackagesItem()[static_cast<size_t>(i)]->getpkgid();
}

void UserData::getSerInfoByAmount(int amount, std::string& svcid, std::string& inapps) const {
    const int i = choosePackage(amount);
    if (i < 0) {
        svcid.clear();
        inapps.clear();
        return;
    }
    const GemPackageItem* p = gemPackageRsp->getGemPackagesItem()[static_cast<size_t>(i)];
    svcid = p->getsvcid();
    inapps = p->getinapps();
}

int UserData::getPayLevelByAmount(int amount) const {
    const int i = choosePackage(amount);
    // The level is the package's index in the list; an empty list reads as 0 too.
    return i < 0 ? 0 : i;
}
