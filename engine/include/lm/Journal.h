#pragma once

#include <cstdint>
#include <deque>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace lm {

// Event log for people (text lines) and scripts (JSON lines). Every entry gets
// "t" (seconds from the journal's clock) and "kind", then its own fields in order.
// Never record secrets. Any thread.
class Journal {
public:
    // A field value: a string or a 64-bit integer.
    struct Value {
        bool isInt = false;
        std::int64_t i = 0;
        std::string s;

        Value(const char* v) : s(v ? v : "") {}
        Value(std::string v) : s(std::move(v)) {}
        template <typename T, typename = std::enable_if_t<std::is_integral<T>::value>>
        Value(T v) : isInt(true), i(static_cast<std::int64_t>(v)) {}
        Value(bool) = delete;
    };
    struct Field {
        std::string key;
        Value value;
    };
    struct Entry {
        double t = 0;
        std::string kind;
        std::vector<Field> fields;
    };

    static Journal& instance();

    Journal();
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    void record(const std::string& kind, std::initializer_list<Field> fields = {});
    void record(const std::string& kind, const std::vector<Field>& fields);

    // Seconds for "t"; by default a steady clock counted from the journal's creation.
    void setClock(std::function<double()> clock);

    // Sinks are written and flushed line by line. A stream pointer is not owned; a path
    // is opened (truncated) and owned. Null / "" turns the sink off.
    void setTextSink(std::ostream* out);
    bool openTextSink(const std::string& path);
    void setJsonSink(std::ostream* out);
    bool openJsonSink(const std::string& path);
    void closeSinks();

    // The last entries kept in memory (oldest dropped past the limit).
    std::vector<Entry> entries() const;
    void clear();
    void setMaxEntries(size_t n);

    // Called with every entry once it is written, on the recording thread and
    // outside the journal's lock (a listener may record). Returns an id.
    using Listener = std::function<void(const Entry&)>;
    int addListener(Listener fn);
    void removeListener(int id);

    // Line formats (without the newline).
    static std::string toJson(const Entry& e);
    static std::string toText(const Entry& e);
    // Appends s as a quoted JSON string; invalid UTF-8 becomes U+FFFD.
    static void appendJsonString(std::string& out, const std::string& s);

private:
    void write(const Entry& e);

    mutable std::mutex m_mutex;
    std::function<double()> m_clock;
    std::ostream* m_text = nullptr;
    std::ostream* m_json = nullptr;
    std::unique_ptr<std::ofstream> m_textFile;
    std::unique_ptr<std::ofstream> m_jsonFile;
    std::deque<Entry> m_entries;
    size_t m_maxEntries = 10000;
    std::vector<std::pair<int, std::shared_ptr<Listener>>> m_listeners;
    int m_nextListenerId = 1;
};

}  // namespace lm
