#include "protocol/OtherMessagePush.h"

#include <cjson/cJSON.h>

#include "core/Settings.h"
#include "lm/Scheduler.h"
#include "lm/Stage.h"
#include "protocol/DecodeJson.h"

namespace {

const char* const kCountdownKey = "onlineRewardDelayUpdate";

}  // namespace

OtherMessagePush::OtherMessagePush() = default;

OtherMessagePush::~OtherMessagePush() {
    if (counting_) {
        if (lm::Scheduler* scheduler = lm::Stage::instance().getScheduler()) scheduler->unschedule(kCountdownKey, this);
    }
}

void OtherMessagePush::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    events_.clear();

    int curActivity = DecodeJson::jsonGetInt(root, "currentActivity");
    int show3rdIcon = DecodeJson::jsonGetInt(root, "zrmm.show3rdfeeicon");
    int noFee = DecodeJson::jsonGetInt(root, "nofee");
    int firstFeeGiftDays = DecodeJson::jsonGetInt(root, "firstFeeGiftDays");
    int firstFeeGiftGold = DecodeJson::jsonGetInt(root, "firstFeeGiftGold");
    int spkPrice = DecodeJson::jsonGetInt(root, "spkrPrice");
    int dailyRewardGold = DecodeJson::jsonGetInt(root, "dailyRewardGold");
    int payMode = DecodeJson::jsonGetInt(root, "feeway");
    int onlineRewardDelay = DecodeJson::jsonGetInt(root, "onlineRewardDelay");
    int hasGifting = DecodeJson::jsonGetInt(root, "hasGifting");
    int continueLogin = DecodeJson::jsonGetInt(root, "lianxu.count");
    int freeLottery = DecodeJson::jsonGetInt(root, "freeLottery");
    bool dailyReward = detectDailyReward(root);

    setDailyRewardFlag(dailyReward);
    setCurActivity(curActivity);
    setShow3rdIcon(show3rdIcon);
    setNoFee(noFee);
    setSpkPrice(spkPrice);
    setFirstFeeGiftDays(firstFeeGiftDays);
    setFirstFeeGiftGold(firstFeeGiftGold);
    setdailyRewardGold(dailyRewardGold);
    setPayMode(payMode);
    setonlineRewardDelay(onlineRewardDelay);
    setHasGiftingPush(hasGifting);
    setcontinueLogin(continueLogin);
    setfreeLottery(freeLottery);

    const cJSON* events = DecodeJson::jsonGetArray(root, "events");
    for (const cJSON* event = events ? events->child : nullptr; event; event = event->next) {
        char* text = cJSON_Print(event);
        if (text != nullptr) {
            events_.emplace_back(text);
            cJSON_free(text);
        }
    }

    const cJSON* awards = DecodeJson::jsonGetArray(root, "awards");
    int slot = 0;
    for (const cJSON* award = awards ? awards->child : nullptr; award && slot < kAwardSlots;
         award = award->next, ++slot)
        awards_[slot] = std::make_unique<AwardsItem>(award);

    startCountdown();
}

bool OtherMessagePush::detectDailyReward(const cJSON* root) const {
    const cJSON* reward = DecodeJson::jsonGetObject(root, "dailyReward");
    if (reward == nullptr) return false;
    return DecodeJson::jsonGetInt(reward, "gold") != 0 || DecodeJson::jsonGetInt(reward, "dj_zhanbu") != 0 ||
           DecodeJson::jsonGetInt(reward, "dj_huanpai") != 0 || DecodeJson::jsonGetInt(reward, "dj_toushi") != 0;
}

void OtherMessagePush::checkNewItem() {
    Settings* settings = Settings::getInstance();
    for (const std::string& event : events_) {
        if (event == "\"hasVipReward\"")
            settings->setHasVipReward(true);
        else if (event == "\"hasHVipReward\"")
            settings->setHasHVipReward(true);
        else if (event == "\"hasExchangableItem\"")
            settings->setHasExchangableItem(true);
        else if (event == "\"hasTaskReward\"")
            settings->setHasTaskReward(true);
        else if (event == "\"newActivityItem\"")
            settings->setNewActivityItem(true);
        else if (event == "\"hasActivityReward\"")
            settings->setHasActivityReward(true);
        else if (event == "\"hasCupReward\"")
            settings->setHasCupReward(true);
    }
}

std::vector<std::string> OtherMessagePush::getNoticeEvents() const { return events_; }

void OtherMessagePush::onlineRewardDelayUpdate(float) {
    if (onlineRewardDelay_ > 0) --onlineRewardDelay_;
    if (freeBigwheelDelay_ >= 1) --freeBigwheelDelay_;
}

AwardsItem* OtherMessagePush::getAwardsItem(int slot) const {
    if (slot < 0 || slot >= kAwardSlots) return nullptr;
    return awards_[slot].get();
}

void OtherMessagePush::startCountdown() {
    lm::Scheduler* scheduler = lm::Stage::instance().getScheduler();
    if (scheduler == nullptr) return;
    // Scheduling the same key again only renews the interval.
    scheduler->schedule([this](float dt) { onlineRewardDelayUpdate(dt); }, this, 1.0f, lm::Scheduler::kRepeatForever,
                        0.0f, false, kCountdownKey);
    counting_ = true;
}

int OtherMessagePush::getCurActivity() const { return curActivity_; }
void OtherMessagePush::setCurActivity(int value) { curActivity_ = value; }
int OtherMessagePush::getShow3rdIcon() const { return show3rdIcon_; }
void OtherMessagePush::setShow3rdIcon(int value) { show3rdIcon_ = value; }
int OtherMessagePush::getNoFee() const { return noFee_; }
void OtherMessagePush::setNoFee(int value) { noFee_ = value; }
int OtherMessagePush::getFirstFeeGiftDays() const { return firstFeeGiftDays_; }
void OtherMessagePush::setFirstFeeGiftDays(int value) { firstFeeGiftDays_ = value; }
int OtherMessagePush::getFirstFeeGiftGold() const { return firstFeeGiftGold_; }
void OtherMessagePush::setFirstFeeGiftGold(int value) { firstFeeGiftGold_ = value; }
int OtherMessagePush::getSpkPrice() const { return spkPrice_; }
void OtherMessagePush::setSpkPrice(int value) { spkPrice_ = value; }
int OtherMessagePush::getdailyRewardGold() const { return dailyRewardGold_; }
void OtherMessagePush::setdailyRewardGold(int value) { dailyRewardGold_ = value; }
int OtherMessagePush::getPayMode() const { return payMode_; }
void OtherMessagePush::setPayMode(int value) { payMode_ = value; }
int OtherMessagePush::getonlineRewardDelay() const { return onlineRewardDelay_; }
void OtherMessagePush::setonlineRewardDelay(int value) { onlineRewardDelay_ = value; }
int OtherMessagePush::getonlineRewardGold() const { return onlineRewardGold_; }
void OtherMessagePush::setonlineRewardGold(int value) { onlineRewardGold_ = value; }
int OtherMessagePush::getHasGiftingPush() const { return hasGiftingPush_; }
void OtherMessagePush::setHasGiftingPush(int value) { hasGiftingPush_ = value; }
int OtherMessagePush::getcontinueLogin() const { return continueLogin_; }
void OtherMessagePush::setcontinueLogin(int value) { continueLogin_ = value; }
bool OtherMessagePush::getDailyRewardFlag() const { return dailyRewardFlag_; }
void OtherMessagePush::setDailyRewardFlag(bool value) { dailyRewardFlag_ = value; }
int OtherMessagePush::getfreeLottery() const { return freeLottery_; }
void OtherMessagePush::setfreeLottery(int value) { freeLottery_ = value; }
int OtherMessagePush::getfreeBigwheelDelay() const { return freeBigwheelDelay_; }
void OtherMessagePush::setfreeBigwheelDelay(int value) { freeBigwheelDelay_ = value; }
