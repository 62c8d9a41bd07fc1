#pragma once

#include <map>
#include <string>

namespace lm {

// User defaults: typed values over one text file. Setters change memory only; flush()
// writes the file (atomically: temp file + rename). The destructor flushes, so unflushed
// values are lost only when the process dies without running it.
// A missing, foreign or corrupt file reads as empty: every getter gives its default.
// Main thread only.
class Prefs {
public:
    // The process store; its file is <writable path>prefs.txt unless setPath() was called.
    static Prefs& instance();

    Prefs() = default;
    explicit Prefs(const std::string& path);  // loads the file at once
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // Flushes pending values to the old file, then loads the new one.
    void setPath(const std::string& path);
    const std::string& getPath();

    // Drops what is in memory and reads the file again. False when no usable file was read.
    bool reload();
    // Writes every value; true when the file now holds them (or nothing was pending).
    bool flush();

    int getInt(const std::string& key, int def = 0);
    bool getBool(const std::string& key, bool def = false);
    float getFloat(const std::string& key, float def = 0.f);
    double getDouble(const std::string& key, double def = 0.0);
    std::string getString(const std::string& key, const std::string& def = "");

    void setInt(const std::string& key, int value);
    void setBool(const std::string& key, bool value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key);
    void removeKey(const std::string& key);

    // The file format, exposed for tests.
    static std::string encode(const std::map<std::string, std::string>& values);
    static bool decode(const std::string& text, std::map<std::string, std::string>& values);

private:
    void ensureLoaded();
    const std::string* find(const std::string& key);
    void put(const std::string& key, std::string value);

    std::string path_;
    bool loaded_ = false;
    bool dirty_ = false;
    std::map<std::string, std::string> values_;
};

}  // namespace lm
