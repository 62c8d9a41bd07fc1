#include "net/DataStatistics.h"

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

std::string DataStatistics::getAllDataStatistics() const {
    if (m_payEntries.empty() && m_lobButtons.empty()) return "";
    std::string text;
    for (int kind : m_payEntries) text += (text.empty() ? "epay_" : ",epay_") + std::to_string(kind);
    for (int button : m_lobButtons) text += (text.empty() ? "lbtn_" : ",lbtn_") + std::to_string(button);
    return text;
}

void DataStatistics::cleanAllDataStatistics() {
    m_payEntries.clear();
    m_lobButtons.clear();
}
