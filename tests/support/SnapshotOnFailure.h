#pragma once

// Pictures of a screen for failing tests. Stream note() into an assertion's
// message: it runs only when the assertion fails, saves a picture of the node
// (null: the running scene) and names the file beside the message.
//     EXPECT_TRUE(TestKit::isShown(button)) << SnapshotOnFailure::note();
// Or keep a guard for the whole test: when the test has failed by the time
// the guard goes, it saves the picture and says where.
// Pictures go to $DRAVO_TEST_SNAPSHOTS, else the test kit's temporary folder,
// named after the test.
#include <string>

namespace lm {
class Node;
}

class SnapshotOnFailure {
public:
    explicit SnapshotOnFailure(const lm::Node* root = nullptr) : m_root(root) {}
    ~SnapshotOnFailure();
    SnapshotOnFailure(const SnapshotOnFailure&) = delete;
    SnapshotOnFailure& operator=(const SnapshotOnFailure&) = delete;

    // Writes the picture; "picture: <path>" (or why there is none).
    static std::string note(const lm::Node* root = nullptr);
    // Where the next picture of the current test goes.
    static std::string nextPath();

private:
    const lm::Node* m_root;
};
