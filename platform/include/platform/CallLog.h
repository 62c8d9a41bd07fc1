#pragma once

// Ordered record of every call made to the Java side and every call it makes back.
// Thread-safe: native threads may call the Java side too.

#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/JavaTypes.h"

namespace platform {

class CallLog {
public:
    // The last kKept calls are kept; counts and positions cover the whole run,
    // so a long run (a fuzzer, the host) stays flat in memory.
    static constexpr std::size_t kKept = 512;

    void record(const std::string& name, std::vector<std::string> args = {});

    // The calls kept, oldest first.
    std::vector<JavaCall> calls() const;
    std::vector<std::string> names() const;
    // Number of calls of that name since the last clear().
    std::size_t count(const std::string& name) const;
    // Calls recorded since the last clear(), kept or not.
    std::size_t total() const;
    // The kept calls from position `from` (counted as total() counts) on; sets
    // from to total(). Calls dropped meanwhile are skipped.
    std::vector<JavaCall> callsSince(std::size_t& from) const;
    // Position (counted over the whole run) of the first kept call of that name at or
    // after `from`; -1 when there is none.
    long indexOf(const std::string& name, std::size_t from = 0) const;
    // The last call of that name, or an empty call (empty name) when none is kept.
    JavaCall last(const std::string& name) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::deque<JavaCall> m_calls;
    std::size_t m_dropped = 0;
    std::map<std::string, std::size_t> m_counts;
};

}  // namespace platform
