#pragma once

// Placeholder until the table props land: answers whether a prop may be used,
// from flags the caller sets. Kinds are the GameDJId values 1..3.
class GameDJData {
public:
    static constexpr int kKinds = 3;

    bool isDJEnable(int kind) const { return valid(kind) && m_enabled[kind - 1]; }
    bool isDJUsedTimeOut(int kind) const { return valid(kind) && m_usedUp[kind - 1]; }
    bool isHaveTSPlayer() const { return m_haveTSPlayer; }

    void setDJEnable(int kind, bool on) {
        if (valid(kind)) m_enabled[kind - 1] = on;
    }
    void setDJUsedTimeOut(int kind, bool on) {
        if (valid(kind)) m_usedUp[kind - 1] = on;
    }
    void setHaveTSPlayer(bool on) { m_haveTSPlayer = on; }

private:
    static bool valid(int kind) { return kind >= 1 && kind <= kKinds; }
    bool m_enabled[kKinds] = {};
    bool m_usedUp[kKinds] = {};
    bool m_haveTSPlayer = false;
};
