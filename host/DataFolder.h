#pragma once

// The app's writable folder: the one given, or a fresh temporary folder that is removed
// again when the host ends.

#include <string>

class DataFolder {
public:
    DataFolder() = default;
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // `given` empty: makes a temporary folder. Otherwise creates `given` when missing.
    bool open(const std::string& given, std::string& error);
    // Ends with '/'.
    const std::string& path() const { return m_path; }
    bool isTemporary() const { return m_temporary; }

private:
    std::string m_path;
    bool m_temporary = false;
};
