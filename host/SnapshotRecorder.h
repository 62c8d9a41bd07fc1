#pragma once

// `--snapshots DIR`: a schematic picture of the running scene at every scene change, dialog,
// toast, pop-up and lobby dialog that the event log records, at the hall round's steps 3 (betting open), 4
// (betting closed), 8 (the winner mark) and 9 (the win lights and boxes), and one at the end of
// the run. Files are named by
// clock time and event ("0012.40-toast.png") and each is logged as a "snapshot" entry naming
// the file. Events may come from any thread; the picture is taken on the main thread at the
// start of the next frame, once what the event announced is on the stage.

#include <memory>
#include <string>

class SnapshotRecorder {
public:
    SnapshotRecorder() = default;
    ~SnapshotRecorder();
    SnapshotRecorder(const SnapshotRecorder&) = delete;
    SnapshotRecorder& operator=(const SnapshotRecorder&) = delete;

    // Creates `dir` when missing and starts listening to the event log.
    bool start(const std::string& dir, std::string& error);
    bool isRecording() const { return m_listener != 0; }
    // Stops listening, takes the pictures still waiting, then the final one ("end").
    void finish();

    // "0012.40-toast.png" for a toast at 12.4 s.
    static std::string fileName(double seconds, const std::string& event);

private:
    struct State;
    std::shared_ptr<State> m_state;
    int m_listener = 0;
};
