/*
 * Settles on the app's writable folder and removes it at destruction only if open made it itself.
 * A given folder is created when missing and stays on disk.
 */
#include "DataFolder.h"

#include <ftw.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "lm/Files.h"

namespace {
// Runs once per entry; a failed remove returns nonzero, which stops the walk.
int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }
}  // namespace

// FTW_DEPTH visits contents before their folder, since remove fails on a folder that is not empty.
DataFolder::~DataFolder() {
    // Only a folder this host made is removed, and nothing outside it (no symlinks followed).
    if (m_temporary && !m_path.empty()) ::nftw(m_path.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

bool DataFolder::open(const std::string& given, std::string& error) {
    if (!given.empty()) {
        if (!lm::Files::instance().isDirectoryExist(given) && !lm::Files::instance().createDirectory(given, 0755)) {
            error = "cannot create the data folder " + given;
            return false;
        }
        m_path = given.back() == '/' ? given : given + "/";
        return true;
    }
    // An empty TMPDIR counts as unset.
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/dravo-XXXXXX";
    // mkdtemp overwrites the six X's in place, so it needs a writable, terminated copy.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) {
        error = "cannot make a temporary data folder: " + std::string(std::strerror(errno));
        return false;
    }
    m_path = std::string(buf.data()) + "/";
    m_temporary = true;
    return true;
}
