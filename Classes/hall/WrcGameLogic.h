#pragma once

// The betting hall's logic. Until the hall is built it only counts the hall logins the
// game connection asked for.
class WrcGameLogic {
public:
    static WrcGameLogic* getInstance();
    // Null while none was made.
    static WrcGameLogic* peekInstance();
    static void desInstance();

    // The game connection is up for the hall: log in to it.
    void loginGame() { ++m_logins; }
    int getLoginCount() const { return m_logins; }

private:
    WrcGameLogic() = default;

    int m_logins = 0;
};
