#pragma once

// The phone's Java side as this headless build has it: a recording fake with scripted answers.
// Every call in, and every call back through the native entry points, lands in one ordered
// call log. Answers that a phone gives later arrive on a later frame through the Courier.

#include "platform/Activity.h"
#include "platform/CallLog.h"
#include "platform/Courier.h"
#include "platform/NativeEntry.h"
#include "platform/Recorder.h"
#include "platform/SdkHelper.h"
#include "platform/Updater.h"

namespace platform {

class JavaSide {
public:
    static JavaSide& instance();

    JavaSide();
    JavaSide(const JavaSide&) = delete;
    JavaSide& operator=(const JavaSide&) = delete;

    CallLog& log() { return m_log; }
    NativeEntry& entry() { return m_entry; }
    Courier& courier() { return m_courier; }
    Activity& activity() { return m_activity; }
    SdkHelper& sdk() { return m_sdk; }
    Recorder& recorder() { return m_recorder; }
    Updater& updater() { return m_updater; }

    // Back to the state of a fresh start: default answers, empty log, no pending answers,
    // no listener.
    void reset();

private:
    CallLog m_log;
    NativeEntry m_entry;
    Courier m_courier;
    Activity m_activity;
    SdkHelper m_sdk;
    Recorder m_recorder;
    Updater m_updater;
};

}  // namespace platform
