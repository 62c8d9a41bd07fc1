/*
 * Records each click together with the player's gold, gems and game count at that moment, and
 * turns the records into one JSON text for upload. The add functions build a name from a prefix
 * and a number and share one helper that takes the snapshot. Building the text leaves the lists as
 * they are, so an upload keeps its own copy through getCounts and hands it back with putBack when
 * delivery fails.
 */
#include "net/DataStatistics.h"

#include <cjson/cJSON.h>

#include "state/UserData.h"

namespace {
DataStatistics* s_stats = nullptr;
}

DataStatistics* DataStatistics::getInstance() {
    if (!s_stats) s_stats = new DataStatistics();
    return s_stats;
}

DataStatistics* DataStatistics::peekInstance() { return s_stats; }

void DataStatistics::cleanup() {
    delete s_stats;
    s_stats = nullptr;
}

void DataStatistics::init() { cleanAllDataStatistics(); }

// The balances are read now, not at upload, so two clicks of one session can carry different gold.
void DataStatistics::add(std::vector<StatisticsInfos>& list, const std::string& name) {
    const UserData* user = UserData::getInstance();
    StatisticsInfos info;
    info.gold = user->getGold();
    info.gems = user->getGem();
    info.gameCount = user->getGameCount();
    info.name = name;
    list.push_back(info);
}

void DataStatistics::addPayTypeCount(int type, int button) {
    static const char* const kPrefix[] = {"mpay_", "xpay_", "gpay_"};
    // The range check also guards the index into kPrefix. Type 1 with button 3 gives "xpay_3";
    // type 3 or button 0 adds nothing.
    if (type < 0 || type > 2 || button < 1 || button > 7) return;
    add(m_payType, kPrefix[type] + std::to_string(button));
}

void DataStatistics::addPayEnterCount(int i) { add(m_payEnter, "epay_" + std::to_string(i)); }
void DataStatistics::addBuyGoldCount(int i) { add(m_buyGold, "bgold_" + std::to_string(i)); }
void DataStatistics::addLobBtnCount(int i) { add(m_lobBtn, "lbtn_" + std::to_string(i)); }

std::string DataStatistics::getAllDataStatistics() const {
    // An empty text, not "[]", tells the caller that there is nothing to post.
    if (m_payType.empty() && m_payEnter.empty() && m_buyGold.empty() && m_lobBtn.empty()) return std::string();
    const int userId = static_cast<int>(UserData::getInstance()->getId());
    cJSON* array = cJSON_CreateArray();
    for (const std::vector<StatisticsInfos>* list : {&m_payType, &m_payEnter, &m_buyGold, &m_lobBtn})
        for (const StatisticsInfos& info : *list) {
            cJSON* item = cJSON_CreateObject();
            cJSON_AddNumberToObject(item, "userid", userId);
            cJSON_AddStringToObject(item, "name", info.name.c_str());
            cJSON_AddNumberToObject(item, "gcount", info.gameCount);
            // Gold past 2^53 would lose digits as a double: written as its exact integer.
            cJSON_AddRawToObject(item, "coins", std::to_string(info.gold).c_str());
            cJSON_AddNumberToObject(item, "gem", info.gems);
            cJSON_AddItemToArray(array, item);
        }
    char* text = cJSON_PrintUnformatted(array);
    std::string out = text ? text : "";
    // The printed text belongs to cJSON's allocator, so it is copied into a string first and then
    // released with cJSON_free.
    cJSON_free(text);
    cJSON_Delete(array);
    return out;
}

void DataStatistics::cleanAllDataStatistics() {
    m_payType.clear();
    m_payEnter.clear();
    m_buyGold.clear();
    m_lobBtn.clear();
}

// Inserts without comparing: clicks still in the lists would appear twice. With a, b in counts and
// c counted since, the list becomes a, b, c.
void DataStatistics::putBack(const Counts& counts) {
    auto prepend = [](std::vector<StatisticsInfos>& list, const std::vector<StatisticsInfos>& earlier) {
        list.insert(list.begin(), earlier.begin(), earlier.end());
    };
    prepend(m_payType, counts.payType);
    prepend(m_payEnter, counts.payEnter);
    prepend(m_buyGold, counts.buyGold);
    prepend(m_lobBtn, counts.lobBtn);
}
