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

    CallLog& log() { return log_; }
    NativeEntry& entry() { return entry_; }
    Courier& courier() { return courier_; }
    Activity& activity() { return activity_; }
    SdkHelper& sdk() { return sdk_; }
    Recorder& recorder() { return recorder_; }
    Updater& updater() { return updater_; }

    // Back to the state of a fresh start: default answers, empty log, no pending answers,
    // no listener.
    void reset();

private:
    CallLog log_;
    NativeEntry entry_;
    Courier courier_;
    Activity activity_;
    SdkHelper sdk_;
    Recorder recorder_;
    Updater updater_;
};

}  // namespace platform
