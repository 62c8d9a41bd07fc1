#include "net/GameFrameStream.h"

#include <cstring>

GameFrameStream::GameFrameStream() : CCNETInputStream(nullptr) { CCDes::MakeSchedule("", m_schedule); }

void GameFrameStream::reset(const char* keyText) {
    Reset();
    m_bBroken = false;
    setKey(keyText);
}

void GameFrameStream::setKey(const char* keyText) {
    // The schedule is built from the first 8 bytes; shorter texts are zero-filled.
    char key[9] = {};
    if (keyText) std::strncpy(key, keyText, 8);
    CCDes::MakeSchedule(key, m_schedule);
    std::memset(key, 0, sizeof(key));
}

bool GameFrameStream::feed(const char* data, unsigned n, const BodySink& sink) {
    if (m_bBroken) return false;
    m_pSink = &sink;
    bool ok = true;
    while (n > 0 && ok) {
        unsigned room = Free();
        if (room == 0) {
            ok = false;  // a full stream no frame can complete
            break;
        }
        unsigned take = n < room ? n : room;
        Write(data, take);
        data += take;
        n -= take;
        // m_schedule is read per frame, so a switch made by the sink takes effect at once.
        ok = AnalyseData(m_schedule) && !m_bBroken;
    }
    m_pSink = nullptr;
    return ok;
}

void GameFrameStream::OnPacket(char* body, unsigned n) {
    if (m_pSink && *m_pSink) (*m_pSink)(body, n);
}
