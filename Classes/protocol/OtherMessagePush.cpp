/*
 * Decodes a mixed push of settings, reward state, event names and awards, then keeps its delays
 * running down once a second. decode() stores the numbers, rebuilds the event list, fills the
 * award slots and starts the timer last. checkNewItem() is a separate step that turns the stored
 * events into flags in Settings, so it must follow decode(). The timer's callback holds a pointer
 * to this object, which ties the timer's life to the destructor.
 */
#include "protocol/OtherMessagePush.h"

#include <cjson/cJSON.h>

#include "core/Settings.h"
#include "lm/Scheduler.h"
#include "lm/Stage.h"
#include "protocol/DecodeJson.h"

namespace {

// Together with the object's address this names the timer, so schedule and unschedule must both
// use it.
const char* const kCountdownKey = "onlineRewardDelayUpdate";

}  // namespace

OtherMessagePush::OtherMessagePush() = default;

OtherMessagePush::~OtherMessagePush() {
    // The scheduled callback captures this, so the timer has to go before the object does. An
    // object that never started one skips the scheduler, and a scheduler that is already gone is
    // tolerated.
    if (m_counting) {
        if (lm::Scheduler* scheduler = lm::Stage::instance().getScheduler()) scheduler->unschedule(kCountdownKey, this);
    }
}

void OtherMessagePush::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    // Events are appended below, so without this a second decode() would keep the old ones and add
    // the new.
    m_events.clear();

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
    // This flag is worked out from a nested object, not read from a key of its own.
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
        // Printing gives the element's JSON text, so a string keeps its quotes: the event
        // hasTaskReward is stored with a quote at each end. checkNewItem() compares against that
        // quoted form.
        char* text = cJSON_Print(event);
        if (text != nullptr) {
            m_events.emplace_back(text);
            // cJSON_Print allocates the buffer and the caller owns it; the list already has its
            // own copy.
            cJSON_free(text);
        }
    }

    const cJSON* awards = DecodeJson::jsonGetArray(root, "awards");
    int slot = 0;
    // Stops at the end of the list or when the slots are full, so extra awards are ignored.
    // Filling a slot destroys the item it held before.
    for (const cJSON* award = awards ? awards->child : nullptr; award && slot < kAwardSlots;
         award = award->next, ++slot)
        m_awards[slot] = std::make_unique<AwardsItem>(award);

    // Comes after the delays are stored, so the first tick counts from the new values.
    startCountdown();
}

// Reports a daily reward when at least one of four amounts is not 0. An object with "gold" 0 and
// "dj_toushi" 2 gives true; a missing object, or one with four zeros, gives false.
bool OtherMessagePush::detectDailyReward(const cJSON* root) const {
    const cJSON* reward = DecodeJson::jsonGetObject(root, "dailyReward");
    if (reward == nullptr) return false;
    return DecodeJson::jsonGetInt(reward, "gold") != 0 || DecodeJson::jsonGetInt(reward, "dj_zhanbu") != 0 ||
           DecodeJson::jsonGetInt(reward, "dj_huanpai") != 0 || DecodeJson::jsonGetInt(reward, "dj_toushi") != 0;
}

// Only ever raises flags. An event missing from the list does not lower its flag, so that has to
// happen elsewhere. Unknown events are skipped and repeated ones change nothing more.
void OtherMessagePush::checkNewItem() {
    Settings* settings = Settings::getInstance();
    for (const std::string& event : m_events) {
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

std::vector<std::string> OtherMessagePush::getNoticeEvents() const { return m_events; }

// Takes one second off each running delay. The elapsed time is ignored, so the count is right only
// while the timer's interval is 1 second. A delay of 2 goes to 1, then 0, and stays there.
void OtherMessagePush::onlineRewardDelayUpdate(float) {
    if (m_onlineRewardDelay > 0) --m_onlineRewardDelay;
    if (m_freeBigwheelDelay >= 1) --m_freeBigwheelDelay;
}

// The object keeps ownership. The result is null for a slot out of range or not yet filled, and a
// later decode() can destroy the item, so don't hold on to the pointer.
AwardsItem* OtherMessagePush::getAwardsItem(int slot) const {
    if (slot < 0 || slot >= kAwardSlots) return nullptr;
    return m_awards[slot].get();
}

void OtherMessagePush::startCountdown() {
    lm::Scheduler* scheduler = lm::Stage::instance().getScheduler();
    // Without a scheduler the delays stay as decoded and m_counting is not set here.
    if (scheduler == nullptr) return;
    // Scheduling the same key again only renews the interval.
    scheduler->schedule([this](float dt) { onlineRewardDelayUpdate(dt); }, this, 1.0f, lm::Scheduler::kRepeatForever,
                        0.0f, false, kCountdownKey);
    // Tells the destructor that there is a timer to remove.
    m_counting = true;
}

int OtherMessagePush::getCurActivity() const { return m_curActivity; }
void OtherMessagePush::setCurActivity(int value) { m_curActivity = value; }
int OtherMessagePush::getShow3rdIcon() const { return m_show3rdIcon; }
void OtherMessagePush::setShow3rdIcon(int value) { m_show3rdIcon = value; }
int OtherMessagePush::getNoFee() const { return m_noFee; }
void OtherMessagePush::setNoFee(int value) { m_noFee = value; }
int OtherMessagePush::getFirstFeeGiftDays() const { return m_firstFeeGiftDays; }
void OtherMessagePush::setFirstFeeGiftDays(int value) { m_firstFeeGiftDays = value; }
int OtherMessagePush::getFirstFeeGiftGold() const { return m_firstFeeGiftGold; }
void OtherMessagePush::setFirstFeeGiftGold(int value) { m_firstFeeGiftGold = value; }
int OtherMessagePush::getSpkPrice() const { return m_spkPrice; }
void OtherMessagePush::setSpkPrice(int value) { m_spkPrice = value; }
int OtherMessagePush::getdailyRewardGold() const { return m_dailyRewardGold; }
void OtherMessagePush::setdailyRewardGold(int value) { m_dailyRewardGold = value; }
int OtherMessagePush::getPayMode() const { return m_payMode; }
void OtherMessagePush::setPayMode(int value) { m_payMode = value; }
int OtherMessagePush::getonlineRewardDelay() const { return m_onlineRewardDelay; }
// A running timer carries on from the new value at its next tick.
void OtherMessagePush::setonlineRewardDelay(int value) { m_onlineRewardDelay = value; }
int OtherMessagePush::getonlineRewardGold() const { return m_onlineRewardGold; }
// decode() does not read this amount, so it has to be supplied through this setter.
void OtherMessagePush::setonlineRewardGold(int value) { m_onlineRewardGold = value; }
int OtherMessagePush::getHasGiftingPush() const { return m_hasGiftingPush; }
void OtherMessagePush::setHasGiftingPush(int value) { m_hasGiftingPush = value; }
int OtherMessagePush::getcontinueLogin() const { return m_continueLogin; }
void OtherMessagePush::setcontinueLogin(int value) { m_continueLogin = value; }
bool OtherMessagePush::getDailyRewardFlag() const { return m_dailyRewardFlag; }
void OtherMessagePush::setDailyRewardFlag(bool value) { m_dailyRewardFlag = value; }
int OtherMessagePush::getfreeLottery() const { return m_freeLottery; }
void OtherMessagePush::setfreeLottery(int value) { m_freeLottery = value; }
int OtherMessagePush::getfreeBigwheelDelay() const { return m_freeBigwheelDelay; }
// Not filled by decode() either, yet the timer counts it down once it is set to 1 or more.
void OtherMessagePush::setfreeBigwheelDelay(int value) { m_freeBigwheelDelay = value; }
