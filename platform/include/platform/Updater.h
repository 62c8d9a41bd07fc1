#pragma once

// The app-update helper on the Java side: downloads a new package and reports its state.
// Main thread.

#include <string>
#include <vector>

#include "platform/CallLog.h"
#include "platform/Courier.h"
#include "platform/NativeEntry.h"

namespace platform {

class Updater {
public:
    struct Script {
        bool startOk = true;
        std::vector<int> states;     // reported one by one through native.updateState
        float stateInterval = 0.5f;  // clock seconds between two reports
    };

    Updater(CallLog& log, Courier& courier, NativeEntry& entry) : m_log(log), m_courier(courier), m_entry(entry) {}

    Script& script() { return m_script; }
    void reset() { m_script = Script{}; }

    // True when the download started.
    bool startUpdate(const std::string& url);

private:
    CallLog& m_log;
    Courier& m_courier;
    NativeEntry& m_entry;
    Script m_script;
};

}  // namespace platform
