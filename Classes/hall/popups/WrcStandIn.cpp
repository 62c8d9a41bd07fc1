#include "hall/popups/WrcStandIn.h"

namespace {
constexpr size_t kKept = 256;
}  // namespace

void WrcStandIn::note(const std::string& call) {
    // Round after round must not grow the list for ever.
    if (m_calls.size() >= kKept) m_calls.erase(m_calls.begin(), m_calls.begin() + kKept / 2);
    m_calls.push_back(call);
}
