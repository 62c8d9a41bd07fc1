/*
 * Both ways to a picture, a streamed note() and the guard's destructor, end in note(), which takes
 * a new path from nextPath() and turns the result of the write into text. The guard keeps a bare
 * pointer, so a root given to it must outlive it.
 */
#include "SnapshotOnFailure.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "lm/Snapshot.h"

namespace {

// Letters, digits, '.', '-' and '_' only: parameterised test names carry '/'.
std::string fileSafe(std::string s) {
    for (char& c : s) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                          c == '-' || c == '_';
        if (!keep) c = '_';
    }
    return s;
}

}  // namespace

std::string SnapshotOnFailure::nextPath() {
    static int counter = 0;
    const char* env = std::getenv("DRAVO_TEST_SNAPSHOTS");
    // A variable that is set but empty counts as unset.
    std::string dir = env && *env ? env : ::testing::TempDir();
    if (!dir.empty() && dir.back() != '/') dir += '/';
    std::string name = "snapshot";
    if (const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info())
        name = std::string(info->test_suite_name()) + "." + info->name();
    // The counter runs across the whole process and each call uses up a number: test Suite.Case/0
    // gives Suite.Case_0-1.png, then Suite.Case_0-2.png.
    return dir + fileSafe(name) + "-" + std::to_string(++counter) + ".png";
}

std::string SnapshotOnFailure::note(const lm::Node* root) {
    const std::string path = nextPath();
    if (!lm::Snapshot::writePng(root, path)) return "(no picture: cannot write " + path + ")";
    return "picture: " + path;
}

SnapshotOnFailure::~SnapshotOnFailure() {
    if (!::testing::Test::HasFailure()) return;
    const std::string text = note(m_root);
    ::testing::Test::RecordProperty("snapshot", text);
    std::cout << "[ snapshot ] " << text << std::endl;
}
