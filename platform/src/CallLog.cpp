#include "platform/CallLog.h"

namespace platform {

void CallLog::record(const std::string& name, std::vector<std::string> args) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(JavaCall{name, std::move(args)});
}

std::vector<JavaCall> CallLog::calls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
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
    std::size_t n = 0;
    for (const JavaCall& c : m_calls)
        if (c.name == name) ++n;
    return n;
}

long CallLog::indexOf(const std::string& name, std::size_t from) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (std::size_t i = from; i < m_calls.size(); ++i)
        if (m_calls[i].name == name) return static_cast<long>(i);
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
}

}  // namespace platform
