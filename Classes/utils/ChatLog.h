#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class ChatLine;

// A game's room chat as both games keep it: the history the chat panel lists (at most
// 20 lines, oldest first) and the lines waiting for a desk or seat bubble (at most 8),
// one bubble on show at a time. Either list drops and releases its oldest line to make
// room; a line handed in is retained by each list that takes it. Main thread only.
class ChatLog {
public:
    static constexpr size_t kHistoryMax = 20;
    static constexpr size_t kQueueMax = 8;
    static constexpr int kNameChars = 6;

    ChatLog() = default;
    ~ChatLog();
    ChatLog(const ChatLog&) = delete;
    ChatLog& operator=(const ChatLog&) = delete;

    bool getDeskChatOn() const { return m_deskChatOn; }
    void setDeskChatOn(bool on) { m_deskChatOn = on; }

    void addHistory(ChatLine* line);
    void addQueued(ChatLine* line);
    // The oldest waiting line, taken off the queue; the caller owns its reference (null
    // when none waits).
    ChatLine* takeQueued();
    // Copies of the pointer lists, oldest first (the lines are shared).
    std::vector<ChatLine*> history() const { return {m_history.begin(), m_history.end()}; }
    std::vector<ChatLine*> queued() const { return {m_queue.begin(), m_queue.end()}; }
    // Both lists emptied, no bubble on show.
    void clear();

    // A sender's name as the lists show it: its first 6 characters.
    static std::string cutName(const std::string& name);
    // The local time "%d:%02d:%02d" (the hour not padded).
    static std::string currentTime();
    static std::string timeText(int hour, int minute, int second);
    // The clock the time is read from (hour, minute, second); null: the local clock.
    using Clock = std::function<void(int& hour, int& minute, int& second)>;
    static void setClock(Clock clock);

private:
    static void push(std::deque<ChatLine*>& list, ChatLine* line, size_t max);

    bool m_deskChatOn = false;
    std::deque<ChatLine*> m_history;
    std::deque<ChatLine*> m_queue;
};
