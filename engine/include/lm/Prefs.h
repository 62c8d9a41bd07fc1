#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace lm {

// User defaults: typed values over one text file. Setters change memory only; flush()
// writes the file (atomically: temp file + rename); flushInBackground() hands the same
// write to a thread of its own, so the caller never waits for the disk. The destructor
// flushes, so unflushed values are lost only when the process dies without running it.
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
    // Waits for a background write first, so the newest values land last.
    bool flush();
    // The same write on the store's writer thread; returns at once. Writes handed
    // over meanwhile are merged: only the newest values are written.
    void flushInBackground();
    // Waits until no background write is pending; false when the last one failed
    // (its values are pending again, for the next flush).
    bool waitForWrites();
    // Called after every write of the file, ok or not: on the writer thread for a
    // background write, on the caller's for flush(). Null clears it.
    using WriteWatcher = std::function<void(bool ok, const std::string& path)>;
    void setWriteWatcher(WriteWatcher watcher);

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

    struct Writer;
    Writer& writer();

    std::unique_ptr<Writer> m_writer;
    WriteWatcher m_watcher;
    std::string m_path;
    bool m_loaded = false;
    bool m_dirty = false;
    std::map<std::string, std::string> m_values;
};

}  // namespace lm
