#pragma once

// The voice recorder helper on the Java side. A recorded clip travels as one text:
// "data:audio/amr;timestamp:<stamp>,base64,<sound data>". Main thread.

#include <map>
#include <string>

#include "platform/CallLog.h"

namespace platform {

class Recorder {
public:
    struct Script {
        bool startOk = true;
        bool stopOk = true;
        bool emptyClip = false;  // a good stop that leaves no clip (nothing was heard)
        bool playOk = true;
        long long firstStamp = 1700000000001LL;  // time stamp of the first clip; each next one adds 1
    };

    explicit Recorder(CallLog& log) : m_log(log) {}

    Script& script() { return m_script; }
    void reset();

    // True when recording started.
    bool start();
    // True when a recording was running, stopped well and a clip is ready.
    bool stop();
    // The last recorded clip's text; empty when there is none.
    std::string sendData();
    // Keeps a received clip for playing by its time stamp; false when the text carries none.
    bool save(const std::string& clip);
    // Plays the kept clip of that time stamp; false when there is none.
    bool play(const std::string& stamp);
    // The part of a clip text between "timestamp:" and ",base64"; empty when it is not there.
    static std::string timeStamp(const std::string& clip);

    bool isRecording() const { return m_recording; }

private:
    CallLog& m_log;
    Script m_script;
    bool m_recording = false;
    long long m_clips = 0;
    std::string m_lastClip;
    std::map<std::string, std::string> m_saved;
};

}  // namespace platform
