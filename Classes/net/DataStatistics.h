#pragma once

#include <string>
#include <vector>

#include "net/StatisticsInfos.h"

// The click statistics: created at start-up, deleted at shutdown, posted by the quit
// dialog. Four lists: payment channel clicks, payment entry clicks, buy-gold clicks and
// lobby button clicks. Main thread only.
class DataStatistics {
public:
    static DataStatistics* getInstance();
    // Null while none was made.
    static DataStatistics* peekInstance();
    // Deletes the statistics.
    static void cleanup();

    // A fresh start: the lists empty.
    void init();

    // Type 0, 1, 2 names the click "mpay_%d", "xpay_%d", "gpay_%d" of the button, which
    // must be 1 to 7; anything else counts nothing.
    void addPayTypeCount(int type, int button);
    void addPayEnterCount(int i);  // "epay_%d"
    void addBuyGoldCount(int i);   // "bgold_%d"
    void addLobBtnCount(int i);    // "lbtn_%d"

    // An unformatted JSON array of one object per click, the lists in the order above,
    // with "userid", "name", "gcount", "coins" and "gem"; "" when nothing was counted.
    std::string getAllDataStatistics() const;
    void cleanAllDataStatistics();

    // The four lists as they stand, kept by an upload until it is answered.
    struct Counts {
        std::vector<StatisticsInfos> payType, payEnter, buyGold, lobBtn;
    };
    Counts getCounts() const { return {m_payType, m_payEnter, m_buyGold, m_lobBtn}; }
    // Counts an upload failed to deliver go back before those counted since.
    void putBack(const Counts& counts);

    const std::vector<StatisticsInfos>& getPayTypeList() const { return m_payType; }
    const std::vector<StatisticsInfos>& getPayEnterList() const { return m_payEnter; }
    const std::vector<StatisticsInfos>& getBuyGoldList() const { return m_buyGold; }
    const std::vector<StatisticsInfos>& getLobBtnList() const { return m_lobBtn; }

private:
    DataStatistics() = default;
    static void add(std::vector<StatisticsInfos>& list, const std::string& name);

    std::vector<StatisticsInfos> m_payType;
    std::vector<StatisticsInfos> m_payEnter;
    std::vector<StatisticsInfos> m_buyGold;
    std::vector<StatisticsInfos> m_lobBtn;
};
