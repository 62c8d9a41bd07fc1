#pragma once

#include <vector>

class SpeakerMsg;

// The loudspeaker messages of the store. The records of the last search stay owned by
// the helper until the next search, a clear or its deletion.
class SpeakerMsgHelper {
public:
    // What a search keeps of the newest rows.
    static constexpr int kShown = 10;

    static SpeakerMsgHelper* getInstance();
    static void desInstance();

    bool insertMessage(SpeakerMsg& message);
    // The ten newest, newest first (equal times: the later stored first).
    void searchMessage();
    std::vector<SpeakerMsg*> getSpeakerMsgs() const { return m_messages; }
    void clearSpeakerMsg();

    ~SpeakerMsgHelper();

private:
    SpeakerMsgHelper() = default;
    std::vector<SpeakerMsg*> m_messages;
};
