/*
 * Records timestamped events with key/value fields, keeps the latest in a bounded list, and writes
 * them as lines to an optional text stream and an optional JSON stream. Recording stamps, writes
 * and stores an entry under m_mutex, copies the listener list, then calls the listeners with the
 * lock released. A sink is either a caller's stream, which must outlive its use here, or a file
 * the journal owns.
 */
#include "lm/Journal.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace lm {

namespace {

// Length of the valid UTF-8 sequence at s[i], or 0 when it is not one.
size_t utf8Length(const std::string& s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    size_t n;
    std::uint32_t cp;
    if (c < 0x80) return 1;
    // C0 and C1 could start only overlong forms and F5 upward would pass U+10FFFF, so they are not
    // accepted as lead bytes.
    if (c >= 0xc2 && c <= 0xdf) {
        n = 2;
        cp = c & 0x1f;
    } else if (c >= 0xe0 && c <= 0xef) {
        n = 3;
        cp = c & 0x0f;
    } else if (c >= 0xf0 && c <= 0xf4) {
        n = 4;
        cp = c & 0x07;
    } else
        return 0;
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        unsigned char d = byte(i + k);
        if ((d & 0xc0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 starts with 3, then 3 * 64 + 0x29 gives
        // 0xE9.
        cp = (cp << 6) | (d & 0x3f);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10ffff)) || (cp >= 0xd800 && cp <= 0xdfff))
        return 0;
    return n;
}

std::string formatSeconds(double t, const char* fmt) {
    // NaN and infinity would print as words, which are not JSON numbers.
    if (!std::isfinite(t)) t = 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, t);
    return buf;
}

}  // namespace

Journal& Journal::instance() {
    static Journal journal;
    return journal;
}

Journal::Journal() {
    auto start = std::chrono::steady_clock::now();
    // The default clock counts seconds from the journal's construction and is steady, so changes
    // to the system time don't disturb it.
    m_clock = [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
}

Journal::~Journal() = default;

void Journal::record(const std::string& kind, std::initializer_list<Field> fields) {
    record(kind, std::vector<Field>(fields));
}

void Journal::record(const std::string& kind, const std::vector<Field>& fields) {
    Entry e;
    std::vector<std::shared_ptr<Listener>> listeners;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Reading the clock under the lock gives stamps in the same order as the stored entries.
        // The clock must not call back into the journal, since this thread already holds m_mutex.
        e.t = m_clock ? m_clock() : 0.0;
        e.kind = kind;
        e.fields = fields;
        write(e);
        m_entries.push_back(e);
        while (m_entries.size() > m_maxEntries) m_entries.pop_front();
        for (const auto& l : m_listeners) listeners.push_back(l.second);
    }
    // With the lock free a listener may itself record, or add and remove listeners. The shared
    // pointers keep a function alive if it is removed meanwhile, so one removed after the copy can
    // still receive this entry.
    for (const auto& l : listeners) (*l)(e);
}

int Journal::addListener(Listener fn) {
    // An empty function is refused with 0, as calling it later would throw.
    if (!fn) return 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    const int id = m_nextListenerId++;
    m_listeners.emplace_back(id, std::make_shared<Listener>(std::move(fn)));
    return id;
}

void Journal::removeListener(int id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it) {
        if (it->first == id) {
            m_listeners.erase(it);
            return;
        }
    }
}

// Caller holds m_mutex.
void Journal::write(const Entry& e) {
    if (m_text) {
        *m_text << toText(e) << '\n';
        // Flushing per entry keeps finished lines from being lost in the buffer if the process
        // dies.
        m_text->flush();
    }
    if (m_json) {
        *m_json << toJson(e) << '\n';
        m_json->flush();
    }
}

// An empty clock is accepted and stamps entries 0.
void Journal::setClock(std::function<double()> clock) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_clock = std::move(clock);
}

void Journal::setTextSink(std::ostream* out) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Point m_text away before reset() closes the owned file, so it isn't left dangling.
    m_text = out;
    m_textFile.reset();
}

bool Journal::openTextSink(const std::string& path) {
    // Opening happens before the lock, so slow file work doesn't block other threads that record.
    // An existing file is emptied.
    auto f = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc | std::ios::binary);
    std::lock_guard<std::mutex> lock(m_mutex);
    // The previous sink goes first, so a failed open leaves text output switched off.
    m_text = nullptr;
    m_textFile.reset();
    if (path.empty() || !*f) return false;
    m_textFile = std::move(f);
    m_text = m_textFile.get();
    return true;
}

void Journal::setJsonSink(std::ostream* out) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_json = out;
    m_jsonFile.reset();
}

bool Journal::openJsonSink(const std::string& path) {
    auto f = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc | std::ios::binary);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_json = nullptr;
    m_jsonFile.reset();
    if (path.empty() || !*f) return false;
    m_jsonFile = std::move(f);
    m_json = m_jsonFile.get();
    return true;
}

void Journal::closeSinks() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_text = m_json = nullptr;
    m_textFile.reset();
    m_jsonFile.reset();
}

// Returns a copy, which callers can walk while other threads record.
std::vector<Journal::Entry> Journal::entries() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<Entry>(m_entries.begin(), m_entries.end());
}

void Journal::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
}

void Journal::setMaxEntries(size_t n) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Lowering the limit drops the oldest entries at once. With 0 nothing is kept, but record()
    // still feeds sinks and listeners.
    m_maxEntries = n;
    while (m_entries.size() > m_maxEntries) m_entries.pop_front();
}

void Journal::appendJsonString(std::string& out, const std::string& s) {
    static const char hex[] = "0123456789abcdef";
    out += '"';
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        switch (c) {
            case '"':
                out += "\\\"";
                ++i;
                continue;
            case '\\':
                out += "\\\\";
                ++i;
                continue;
            case '\n':
                out += "\\n";
                ++i;
                continue;
            case '\r':
                out += "\\r";
                ++i;
                continue;
            case '\t':
                out += "\\t";
                ++i;
                continue;
            case '\b':
                out += "\\b";
                ++i;
                continue;
            case '\f':
                out += "\\f";
                ++i;
                continue;
            default:
                break;
        }
        if (c < 0x20 || c == 0x7f) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
            ++i;
            continue;
        }
        size_t n = utf8Length(s, i);
        if (n == 0) {
            out += "\\ufffd";
            ++i;
        } else {
            out.append(s, i, n);
            i += n;
        }
    }
    out += '"';
}

// Integers are written bare and strings quoted; fields follow t and kind in the order they were
// recorded.
std::string Journal::toJson(const Entry& e) {
    std::string out = "{\"t\":" + formatSeconds(e.t, "%.3f") + ",\"kind\":";
    appendJsonString(out, e.kind);
    for (const auto& f : e.fields) {
        out += ',';
        appendJsonString(out, f.key);
        out += ':';
        if (f.value.isInt)
            out += std::to_string(f.value.i);
        else
            appendJsonString(out, f.value.s);
    }
    out += '}';
    return out;
}

// "[  12.40] toast  "text"" : the "text" field is shown bare, the others as key=value;
// strings are quoted with the JSON escapes so one entry stays one line.
std::string Journal::toText(const Entry& e) {
    std::string out = "[" + formatSeconds(e.t, "%7.2f") + "] " + e.kind;
    // Pads short kinds to six characters so the fields line up: "toast" gets one space here and
    // one from the loop.
    if (!e.fields.empty() && e.kind.size() < 6) out.append(6 - e.kind.size(), ' ');
    for (const auto& f : e.fields) {
        out += ' ';
        if (f.key != "text") out += f.key + '=';
        if (f.value.isInt)
            out += std::to_string(f.value.i);
        else
            appendJsonString(out, f.value.s);
    }
    return out;
}

}  // namespace lm
