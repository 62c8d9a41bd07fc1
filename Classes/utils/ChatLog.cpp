/*
 * Keeps two bounded lists of shared chat lines and formats their names and times. Each list holds
 * its own reference to a line, taken in push and given up on eviction or in clear, while
 * takeQueued passes it to the caller.
 */
#include "utils/ChatLog.h"

#include <cstdio>
#include <ctime>
#include <utility>

#include "utils/ChatLine.h"
#include "utils/MyGuiUtils.h"

namespace {
// A function-local static is built on first use, so setClock works even during static
// initialisation elsewhere.
ChatLog::Clock& clockSlot() {
    static ChatLog::Clock clock;
    return clock;
}
}  // namespace

ChatLog::~ChatLog() { clear(); }

void ChatLog::push(std::deque<ChatLine*>& list, ChatLine* line, size_t max) {
    if (!line) return;
    // Room is made before adding: with 20 lines in the history, the oldest is released and the new
    // one becomes the 20th.
    while (list.size() >= max) {
        list.front()->release();
        list.pop_front();
    }
    line->retain();
    list.push_back(line);
}

void ChatLog::addHistory(ChatLine* line) { push(m_history, line, kHistoryMax); }

void ChatLog::addQueued(ChatLine* line) { push(m_queue, line, kQueueMax); }

ChatLine* ChatLog::takeQueued() {
    if (m_queue.empty()) return nullptr;
    ChatLine* line = m_queue.front();
    m_queue.pop_front();
    // There is no release here, because the queue's reference now belongs to the caller.
    return line;
}

void ChatLog::clear() {
    for (ChatLine* line : m_history) line->release();
    for (ChatLine* line : m_queue) line->release();
    m_history.clear();
    m_queue.clear();
    m_deskChatOn = false;
}

std::string ChatLog::cutName(const std::string& name) { return MyGuiUtils::getStringByLength(name, kNameChars); }

std::string ChatLog::timeText(int hour, int minute, int second) {
    char text[32];
    // Hour 9, minute 5 and second 7 give "9:05:07".
    std::snprintf(text, sizeof text, "%d:%02d:%02d", hour, minute, second);
    return text;
}

std::string ChatLog::currentTime() {
    int h = 0, m = 0, s = 0;
    if (clockSlot()) {
        clockSlot()(h, m, s);
    } else {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        if (localtime_r(&now, &local)) {
            h = local.tm_hour;
            m = local.tm_min;
            s = local.tm_sec;
        }
    }
    return timeText(h, m, s);
}

void ChatLog::setClock(Clock clock) { clockSlot() = std::move(clock); }
