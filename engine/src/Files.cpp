#include "lm/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lm {

namespace {

bool statPath(const std::string& path, struct stat& st) { return !path.empty() && ::stat(path.c_str(), &st) == 0; }

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

Files& Files::instance() {
    static Files files;
    return files;
}

std::string Files::withSlash(const std::string& path) {
    if (path.empty() || path.back() == '/') return path;
    return path + '/';
}

void Files::setResourceRoot(const std::string& root) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_root = withSlash(root);
}

std::string Files::getResourceRoot() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_root;
}

void Files::addSearchPath(const std::string& path, bool front) {
    std::string p = withSlash(path);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_searchPaths.erase(std::remove(m_searchPaths.begin(), m_searchPaths.end(), p), m_searchPaths.end());
    if (front)
        m_searchPaths.insert(m_searchPaths.begin(), p);
    else
        m_searchPaths.push_back(p);
}

void Files::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_searchPaths.clear();
    for (const auto& p : paths) {
        std::string s = withSlash(p);
        if (std::find(m_searchPaths.begin(), m_searchPaths.end(), s) == m_searchPaths.end()) m_searchPaths.push_back(s);
    }
}

std::vector<std::string> Files::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_searchPaths;
}

// Caller holds m_mutex.
std::string Files::resolve(const std::string& searchPath) const {
    if (!searchPath.empty() && searchPath[0] == '/') return searchPath;
    return m_root + searchPath;
}

std::string Files::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    struct stat st;
    if (name[0] == '/') return statPath(name, st) ? name : "";
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& sp : m_searchPaths) {
        std::string candidate = resolve(sp) + name;
        if (statPath(candidate, st)) return candidate;
    }
    std::string candidate = m_root + name;
    return statPath(candidate, st) ? candidate : "";
}

void Files::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writable = withSlash(path);
}

std::string Files::getWritablePath() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writable;
}

bool Files::isFileExist(const std::string& name) const {
    std::string full = fullPathForFilename(name);
    struct stat st;
    return statPath(full, st) && S_ISREG(st.st_mode);
}

bool Files::isDirectoryExist(const std::string& path) const {
    struct stat st;
    return statPath(path, st) && S_ISDIR(st.st_mode);
}

bool Files::createDirectory(const std::string& path, unsigned mode) const {
    if (path.empty()) return false;
    // Walk the components so missing parents are made too.
    size_t pos = 0;
    while (pos != std::string::npos) {
        pos = path.find('/', pos + 1);
        std::string part = path.substr(0, pos);
        if (part.empty() || isDirectoryExist(part)) continue;
        if (::mkdir(part.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) return false;
    }
    return isDirectoryExist(path);
}

bool Files::readFile(const std::string& name, std::string& out) const {
    std::string full = fullPathForFilename(name);
    if (full.empty()) return false;
    std::FILE* f = std::fopen(full.c_str(), "rb");
    if (!f) return false;
    std::string data;
    char buf[8192];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (ok) out.swap(data);
    return ok;
}

std::string Files::getStringFromFile(const std::string& name) const {
    std::string out;
    readFile(name, out);
    return out;
}

std::vector<std::uint8_t> Files::getDataFromFile(const std::string& name) const {
    std::string out;
    if (!readFile(name, out)) return {};
    return std::vector<std::uint8_t>(out.begin(), out.end());
}

bool Files::writeStringToFile(const std::string& data, const std::string& path) const {
    if (path.empty()) return false;
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = writeAll(fd, data.data(), data.size()) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself lives in the folder: sync it too, so a power cut after a
    // successful flush cannot bring the old file back.
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool Files::removeFile(const std::string& path) const { return !path.empty() && ::unlink(path.c_str()) == 0; }

}  // namespace lm
