#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace lm {

// File lookup over an ordered list of search paths, plus the one writable folder.
// Relative search paths are taken below the resource root; the root itself is always
// tried last. Safe to call from any thread.
class Files {
public:
    static Files& instance();

    Files() = default;

    // Folder of the app's own assets; "" means the current directory.
    void setResourceRoot(const std::string& root);
    std::string getResourceRoot() const;

    // front = true puts the path before all others. A path already listed is moved.
    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> getSearchPaths() const;  // each ends with '/'

    // Full path of the first match through the search paths, then the root; "" if none.
    // An absolute name is returned as it is when it exists.
    std::string fullPathForFilename(const std::string& name) const;

    // Always ends with '/' (unless empty).
    void setWritablePath(const std::string& path);
    std::string getWritablePath() const;

    bool isFileExist(const std::string& name) const;  // through the search paths
    bool isDirectoryExist(const std::string& path) const;
    // Creates the folder and any missing parents with the given mode (before umask).
    bool createDirectory(const std::string& path, unsigned mode = 0777) const;

    // Whole file found through the search paths; empty when it cannot be read.
    std::string getStringFromFile(const std::string& name) const;
    std::vector<std::uint8_t> getDataFromFile(const std::string& name) const;
    bool readFile(const std::string& name, std::string& out) const;

    // Replaces the file as a whole: written to a temporary beside it, synced, then
    // renamed over it and the folder synced, so a crash leaves either the old or
    // the new content, and a flushed file stays flushed.
    bool writeStringToFile(const std::string& data, const std::string& path) const;
    bool removeFile(const std::string& path) const;

private:
    static std::string withSlash(const std::string& path);
    std::string resolve(const std::string& searchPath) const;

    mutable std::mutex m_mutex;
    std::string m_root;
    std::string m_writable;
    std::vector<std::string> m_searchPaths;
};

}  // namespace lm
