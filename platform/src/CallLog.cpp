#include "platform/CallLog.h"

namespace platform {

void CallLog::record(const std::string& name, std::vector<std::string> args) {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(JavaCall{name, std::move(args)});
}

std::vector<JavaCall> CallLog::calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

std::vector<std::string> CallLog::names() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    out.reserve(calls_.size());
    for (const JavaCall& c : calls_) out.push_back(c.name);
    return out;
}

std::size_t CallLog::count(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::size_t n = 0;
    for (const JavaCall& c : calls_)
        if (c.name == name) ++n;
    return n;
}

long CallLog::indexOf(const std::string& name, std::size_t from) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (std::size_t i = from; i < calls_.size(); ++i)
        if (calls_[i].name == name) return static_cast<long>(i);
    return -1;
}

JavaCall CallLog::last(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->name == name) return *it;
    return JavaCall{};
}

void CallLog::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

}  // namespace platform
