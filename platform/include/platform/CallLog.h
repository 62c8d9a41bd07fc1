#pragma once

// Ordered record of every call made to the Java side and every call it makes back.
// Thread-safe: native threads may call the Java side too.

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "platform/JavaTypes.h"

namespace platform {

class CallLog {
public:
    void record(const std::string& name, std::vector<std::string> args = {});

    std::vector<JavaCall> calls() const;
    std::vector<std::string> names() const;
    // Number of calls of that name.
    std::size_t count(const std::string& name) const;
    // Position of the first call of that name at or after `from`; -1 when there is none.
    long indexOf(const std::string& name, std::size_t from = 0) const;
    // The last call of that name, or an empty call (empty name) when there is none.
    JavaCall last(const std::string& name) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<JavaCall> m_calls;
};

}  // namespace platform
