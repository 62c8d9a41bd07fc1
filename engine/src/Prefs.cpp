/*
 * Keeps string settings in a map and saves them as one escaped text file with a header line. The
 * typed getters and setters convert to and from strings through find() and put(), which load the
 * file on first use; a change only marks the store dirty. flush() writes on the calling thread,
 * while flushInBackground() hands encoded text to a writer thread. That thread works on its own
 * copies under a mutex and does not touch the map, which has no lock. A failed background write is
 * noticed at the next flush of either kind and makes the store dirty again.
 */
#include "lm/Prefs.h"

#include "lm/Files.h"

#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <limits>
#include <locale>
#include <mutex>
#include <sstream>
#include <thread>

namespace lm {

namespace {

const char kHeader[] = "lm-prefs 1";

// Every byte that could break a line or the key/value split is escaped, so any
// string (newlines, quotes, NUL, '=') survives.
void escapeInto(std::string& out, const std::string& s, bool isKey) {
    static const char hex[] = "0123456789abcdef";
    // With unsigned char, bytes from 0x80 up stay out of the c < 0x20 test, so UTF-8 text is
    // stored unchanged.
    for (unsigned char c : s) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '=':
                // decode() splits at the first unescaped '=', so only keys need the escape: key
                // a=b with value c=d becomes a\=b=c=d.
                if (isKey)
                    out += "\\=";
                else
                    out += '=';
                break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    // unescape() reads exactly two digits, so both are written: byte 27 gives 27
                    // >> 4 = 1 and 27 & 15 = 11, hence \x1b.
                    out += "\\x";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Unescapes s[from, to); false on a broken escape.
bool unescape(const std::string& s, size_t from, size_t to, std::string& out) {
    out.clear();
    for (size_t i = from; i < to; ++i) {
        char c = s[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash that ends the range has nothing to escape, so the text counts as broken.
        if (++i >= to) return false;
        switch (s[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case '=':
                out += '=';
                break;
            case 'x': {
                // Both digits must lie before to: for \x1b alone, i is 1 and to is 4, so i + 2 = 3
                // just fits.
                if (i + 2 >= to) return false;
                int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
                if (hi < 0 || lo < 0) return false;
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            default:
                return false;
        }
    }
    return true;
}

// The classic locale keeps '.' as the decimal point whatever the global locale is, so
// parseDouble() can read the text back.
std::string formatNumber(double v, int digits) {
    std::ostringstream os;
    os.imbue(std::locale::classic());
    os.precision(digits);
    os << v;
    return os.str();
}

bool parseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    std::istringstream is(s);
    is.imbue(std::locale::classic());
    double v;
    is >> v;
    // Requiring the end of the text rejects trailing characters: "1.5" passes, "1.5x" does not.
    if (is.fail() || !is.eof()) {
        // "nan"/"inf" are not read by streams; accept what we write ourselves.
        if (s == "nan") {
            out = std::numeric_limits<double>::quiet_NaN();
            return true;
        }
        if (s == "inf") {
            out = std::numeric_limits<double>::infinity();
            return true;
        }
        if (s == "-inf") {
            out = -std::numeric_limits<double>::infinity();
            return true;
        }
        return false;
    }
    out = v;
    return true;
}

}  // namespace

// One thread that writes the newest text handed to it; started on first use.
struct Prefs::Writer {
    std::mutex mutex;
    std::condition_variable changed;
    std::thread thread;
    bool stop = false;
    bool pending = false;
    // The thread has taken the text and is writing it with the mutex released. drain() needs both
    // pending and writing to be false, or it could return before the file is complete.
    bool writing = false;
    // Outcome of the latest finished write only. A later success clears an earlier failure,
    // because each text holds the whole store.
    bool lastFailed = false;
    std::string text;
    std::string path;
    WriteWatcher watcher;

    // Setting stop under the mutex keeps the thread from missing it between testing its condition
    // and going to sleep. Text still pending is written before join() returns.
    ~Writer() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
        }
        changed.notify_all();
        if (thread.joinable()) thread.join();
    }
    // Replaces text that is still waiting, so two quick calls may lead to a single write, of the
    // second text.
    void submit(std::string t, const std::string& p, const WriteWatcher& w) {
        std::lock_guard<std::mutex> lock(mutex);
        text = std::move(t);
        path = p;
        watcher = w;
        pending = true;
        if (!thread.joinable()) thread = std::thread([this] { run(); });
        changed.notify_all();
    }
    // True when the last write failed; clears that.
    bool drain() {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return !pending && !writing; });
        const bool failed = lastFailed;
        lastFailed = false;
        return failed;
    }
    // True when a finished write failed (cleared); does not wait.
    bool drainFailedNow() {
        std::lock_guard<std::mutex> lock(mutex);
        const bool failed = lastFailed && !pending && !writing;
        if (failed) lastFailed = false;
        return failed;
    }
    void run() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return stop || pending; });
            if (!pending) return;  // stopping with nothing left
            std::string t = std::move(text);
            const std::string p = path;
            const WriteWatcher w = watcher;
            pending = false;
            writing = true;
            lock.unlock();
            const bool ok = Files::instance().writeStringToFile(t, p);
            // Runs on the writer thread while writing is still true, so drain() returns only after
            // the watcher has finished. A watcher must therefore not call flush() from a
            // background write: it would wait for itself.
            if (w) w(ok, p);
            lock.lock();
            writing = false;
            lastFailed = !ok;
            changed.notify_all();
        }
    }
};

Prefs::Writer& Prefs::writer() {
    if (!m_writer) m_writer.reset(new Writer());
    return *m_writer;
}

Prefs& Prefs::instance() {
    // Files first, so it outlives the store's flush at exit.
    Files::instance();
    static Prefs prefs;
    return prefs;
}

Prefs::Prefs(const std::string& path) : m_path(path) { ensureLoaded(); }

Prefs::~Prefs() {
    flush();
    m_writer.reset();
}

// Unsaved changes are flushed to the old path before the store is refilled from the new one.
void Prefs::setPath(const std::string& path) {
    flush();
    m_path = path;
    m_loaded = false;
    ensureLoaded();
}

const std::string& Prefs::getPath() {
    if (m_path.empty()) m_path = Files::instance().getWritablePath() + "prefs.txt";
    return m_path;
}

void Prefs::ensureLoaded() {
    if (!m_loaded) reload();
}

// Drops unsaved changes and reads the file again. m_loaded is set even on failure, so a missing or
// malformed file gives an empty store and is not read again at each lookup.
bool Prefs::reload() {
    waitForWrites();
    m_loaded = true;
    m_dirty = false;
    m_values.clear();
    std::string text;
    if (!Files::instance().readFile(getPath(), text)) return false;
    // decode() can fail with some entries already filled in, so it works on a local map that is
    // swapped in only when the whole text is valid.
    std::map<std::string, std::string> values;
    if (!decode(text, values)) return false;
    m_values.swap(values);
    return true;
}

bool Prefs::waitForWrites() {
    if (!m_writer) return true;
    if (!m_writer->drain()) return true;
    m_dirty = true;  // what failed is written again by the next flush
    return false;
}

// Clears m_dirty at hand-over, before the outcome is known. If a later call finds that the write
// failed, the whole store is submitted again even without new changes.
void Prefs::flushInBackground() {
    if (m_writer && m_writer->drainFailedNow()) m_dirty = true;
    if (!m_dirty) return;
    writer().submit(encode(m_values), getPath(), m_watcher);
    m_dirty = false;
}

// Waiting first keeps an older background write from landing on top of this newer one, and a
// failure it reports is retried here. If this write fails too, m_dirty stays set for the next
// call.
bool Prefs::flush() {
    waitForWrites();
    if (!m_dirty) return true;
    const bool ok = Files::instance().writeStringToFile(encode(m_values), getPath());
    if (m_watcher) m_watcher(ok, getPath());
    if (!ok) return false;
    m_dirty = false;
    return true;
}

void Prefs::setWriteWatcher(WriteWatcher watcher) {
    // A background write under way reports to the watcher it was handed.
    m_watcher = std::move(watcher);
}

// The map iterates in key order, so equal stores give identical text.
std::string Prefs::encode(const std::map<std::string, std::string>& values) {
    std::string out = kHeader;
    out += '\n';
    for (const auto& kv : values) {
        escapeInto(out, kv.first, true);
        out += '=';
        escapeInto(out, kv.second, false);
        out += '\n';
    }
    return out;
}

// Empty text fails for lack of a header, while a header line alone is a valid empty store. If a
// key occurs twice, the later line wins.
bool Prefs::decode(const std::string& text, std::map<std::string, std::string>& values) {
    values.clear();
    size_t eol = text.find('\n');
    if (eol == std::string::npos || text.compare(0, eol, kHeader) != 0) return false;
    // Every line must be whole and well formed: anything else is not our file.
    size_t pos = eol + 1;
    while (pos < text.size()) {
        eol = text.find('\n', pos);
        // A file cut off inside a line is rejected rather than read with a shortened value.
        if (eol == std::string::npos) return false;
        size_t eq = std::string::npos;
        for (size_t i = pos; i < eol; ++i) {
            if (text[i] == '\\') {
                // Skips the escaped character, so in a\=b=c the split falls on the '=' at offset
                // 4, not the one at offset 2.
                ++i;
            } else if (text[i] == '=') {
                eq = i;
                break;
            }
        }
        if (eq == std::string::npos) return false;
        std::string key, value;
        if (!unescape(text, pos, eq, key) || !unescape(text, eq + 1, eol, value)) return false;
        values[key] = value;
        pos = eol + 1;
    }
    return true;
}

// The pointer leads into m_values and holds until that entry is removed or the store is reloaded.
// nullptr means absent, which is not the same as an empty value.
const std::string* Prefs::find(const std::string& key) {
    ensureLoaded();
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

// Loading comes first because a later lazy load would clear the new entry. Storing an equal value
// leaves m_dirty alone, which avoids a needless write.
void Prefs::put(const std::string& key, std::string value) {
    ensureLoaded();
    auto it = m_values.find(key);
    if (it != m_values.end() && it->second == value) return;
    m_values[key] = std::move(value);
    m_dirty = true;
}

int Prefs::getInt(const std::string& key, int def) {
    const std::string* s = find(key);
    // strtoll() turns "" into 0 with end at the terminator, which would pass the checks below, so
    // empty text is caught here.
    if (!s || s->empty()) return def;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(s->c_str(), &end, 10);
    // The whole text must be a number that fits an int: "12px" stops at 'p', and 2147483648 is one
    // too many for 32 bits, so both give def.
    if (errno != 0 || *end != '\0' || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return def;
    return static_cast<int>(v);
}

// Only the exact words written by setBool() count; "1" or "True" gives def.
bool Prefs::getBool(const std::string& key, bool def) {
    const std::string* s = find(key);
    if (!s) return def;
    if (*s == "true") return true;
    if (*s == "false") return false;
    return def;
}

float Prefs::getFloat(const std::string& key, float def) {
    const std::string* s = find(key);
    double v;
    if (!s || !parseDouble(*s, v)) return def;
    // A finite value beyond float's range, such as 1e39, gives def instead of being narrowed;
    // infinities and NaN pass through.
    if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) return def;
    return static_cast<float>(v);
}

double Prefs::getDouble(const std::string& key, double def) {
    const std::string* s = find(key);
    double v;
    if (!s || !parseDouble(*s, v)) return def;
    return v;
}

std::string Prefs::getString(const std::string& key, const std::string& def) {
    const std::string* s = find(key);
    return s ? *s : def;
}

void Prefs::setInt(const std::string& key, int value) { put(key, std::to_string(value)); }

void Prefs::setBool(const std::string& key, bool value) { put(key, value ? "true" : "false"); }

void Prefs::setFloat(const std::string& key, float value) {
    // max_digits10 is enough to restore the same float; with 9 digits, 0.1f is stored as
    // 0.100000001.
    put(key, formatNumber(value, std::numeric_limits<float>::max_digits10));
}

void Prefs::setDouble(const std::string& key, double value) {
    put(key, formatNumber(value, std::numeric_limits<double>::max_digits10));
}

void Prefs::setString(const std::string& key, const std::string& value) { put(key, value); }

bool Prefs::hasKey(const std::string& key) { return find(key) != nullptr; }

void Prefs::removeKey(const std::string& key) {
    ensureLoaded();
    if (m_values.erase(key) > 0) m_dirty = true;
}

}  // namespace lm
