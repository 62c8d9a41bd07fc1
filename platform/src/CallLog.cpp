/*
 * Keeps the newest calls in a deque, plus a tally by name. m_dropped counts the calls that have
 * left the front, so a call's position in the run is m_dropped plus its index. Every method holds
 * m_mutex throughout, and readers return copies.
 */
#include "platform/CallLog.h"

namespace platform {

void CallLog::record(const std::string& name, std::vector<std::string> args) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Not lowered when a call is dropped, so count() can exceed what names() shows.
    ++m_counts[name];
    m_calls.push_back(JavaCall{name, std::move(args)});
    if (m_calls.size() > kKept) {
        m_calls.pop_front();
        ++m_dropped;
    }
}

std::vector<JavaCall> CallLog::calls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<JavaCall>(m_calls.begin(), m_calls.end());
}

std::vector<JavaCall> CallLog::callsSince(std::size_t& from) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // After 600 calls 88 are dropped: from 100 starts at index 12, while from 50 starts at the
    // oldest kept call.
    const std::size_t first = from > m_dropped ? from - m_dropped : 0;
    std::vector<JavaCall> out;
    for (std::size_t i = first; i < m_calls.size(); ++i) out.push_back(m_calls[i]);
    // Set under the same lock as the copy, so a call recorded in between is left for the next
    // read.
    from = m_dropped + m_calls.size();
    return out;
}

std::size_t CallLog::total() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_dropped + m_calls.size();
}

std::vector<std::string> CallLog::names() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> out;
    out.reserve(m_calls.size());
    for (const JavaCall& c : m_calls) out.push_back(c.name);
    return out;
}

std::size_t CallLog::count(const std::string& name) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_counts.find(name);
    return it == m_counts.end() ? 0 : it->second;
}

long CallLog::indexOf(const std::string& name, std::size_t from) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (std::size_t i = from > m_dropped ? from - m_dropped : 0; i < m_calls.size(); ++i)
        if (m_calls[i].name == name) return static_cast<long>(m_dropped + i);
    return -1;
}

JavaCall CallLog::last(const std::string& name) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_calls.rbegin(); it != m_calls.rend(); ++it)
        if (it->name == name) return *it;
    return JavaCall{};
}

void CallLog::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
    // Positions start again at 0, so those taken before a clear() no longer apply.
    m_dropped = 0;
    m_counts.clear();
}

}  // namespace platform
