#pragma once

// The message store of pushed loudspeaker, system and private messages. Until the store
// is built it only knows whether it is open.
class DBMsgLogic {
public:
    static DBMsgLogic* getInstance();
    // Null while none was made.
    static DBMsgLogic* peekInstance();
    static void desInstance();

    void initDBMsgLogic();
    void uninitDBMsgLogic();
    bool isOpen() const { return m_open; }

private:
    DBMsgLogic() = default;

    bool m_open = false;
};
