#pragma once

#include <cstddef>
#include <cstdint>

// What the size check says of a reply before any handler sees it.
enum class ReplyVerdict {
    Handle,  // hand it to its handler
    Ignore,  // unknown, registered without a handler, or empty
    Drop,    // shorter than its record: never read
};

// A messenger's one list of the replies it listens for: per id the least data
// its record needs, its checked reader and the handler of Target that takes
// the record. The registration, the size check and the dispatch all read the
// same rows, so a new id is one new row. A row may lead to a table of sub ids
// read from the record's head (the table server's in-hand reply).
//
// Rows are made by the factories below, which take the record's size from
// its type and the handler as a template argument, so a row cannot lack
// either; wellFormed() checks ids and sizes at compile time.
template <typename Target>
class ReplyTable {
public:
    enum Kind : uint8_t {
        kRecord,     // one record, read and handed to its handler
        kSignal,     // no record: the handler runs even for an empty body
        kUnhandled,  // registered and received, but nothing handles it
        kNested,     // a head carrying a sub id, then the sub table's record
    };

    // Reads the record and hands it on; false when the reader refuses the bytes.
    using Handle = bool (*)(Target&, const uint8_t*, size_t);
    // The sub id from a nested reply's head; false when the head is unreadable.
    using SubIdOf = bool (*)(const uint8_t*, size_t, int32_t&);

    struct Row {
        int32_t id;
        Kind kind;
        size_t minSize;  // 0 for a row without a record
        Handle handle;   // null only for an unhandled or nested row
        const ReplyTable* sub;
        SubIdOf subIdOf;
    };

    // R has a checked reader `static bool read(const uint8_t*, size_t, R&)`
    // and, unless the least size is given, its size as `R::kSize`.
    template <typename R, void (Target::*Fn)(const R&)>
    static constexpr Row record(int32_t id) {
        return Row{id, kRecord, R::kSize, &readThen<R, Fn>, nullptr, nullptr};
    }
    // For a record of variable length (text) whose least size is not its type's.
    template <typename R, void (Target::*Fn)(const R&)>
    static constexpr Row record(int32_t id, size_t minSize) {
        return Row{id, kRecord, minSize, &readThen<R, Fn>, nullptr, nullptr};
    }
    template <void (Target::*Fn)()>
    static constexpr Row signal(int32_t id) {
        return Row{id, kSignal, 0, &call<Fn>, nullptr, nullptr};
    }
    static constexpr Row unhandled(int32_t id) { return Row{id, kUnhandled, 0, nullptr, nullptr, nullptr}; }
    // Head has a checked reader, `Head::kSize` and an int32 `subId`; the sub
    // table's sizes count the head.
    template <typename Head>
    static constexpr Row nested(int32_t id, const ReplyTable& sub) {
        return Row{id, kNested, Head::kSize, nullptr, &sub, &subIdOfHead<Head>};
    }

    template <size_t N>
    constexpr explicit ReplyTable(const Row (&rows)[N]) : m_rows(rows), m_count(N) {}

    // The ids of the rows as a plain array, for the messenger's registration.
    template <size_t N>
    struct IdList {
        int32_t ids[N];
    };
    template <size_t N>
    static constexpr IdList<N> idsOf(const Row (&rows)[N]) {
        IdList<N> out{};
        for (size_t i = 0; i < N; ++i) out.ids[i] = rows[i].id;
        return out;
    }

    constexpr const Row* begin() const { return m_rows; }
    constexpr const Row* end() const { return m_rows + m_count; }
    constexpr size_t size() const { return m_count; }

    constexpr const Row* find(int32_t id) const {
        for (const Row& r : *this)
            if (r.id == id) return &r;
        return nullptr;
    }
    // The least data of the id's record (0 when it has none or is unknown).
    constexpr size_t minSize(int32_t id) const {
        const Row* r = find(id);
        return r ? r->minSize : 0;
    }

    // Each id once, each row's size and sub table as its kind needs, in every
    // sub table too. Usable at compile time.
    constexpr bool wellFormed() const {
        for (size_t i = 0; i < m_count; ++i) {
            const Row& r = m_rows[i];
            for (size_t j = i + 1; j < m_count; ++j)
                if (m_rows[j].id == r.id) return false;
            switch (r.kind) {
                case kRecord:
                    if (r.minSize == 0 || r.sub) return false;
                    break;
                case kSignal:
                case kUnhandled:
                    if (r.minSize != 0 || r.sub) return false;
                    break;
                case kNested:
                    if (r.minSize == 0 || !r.sub || r.sub == this || !r.sub->wellFormed()) return false;
                    break;
                default:
                    return false;
            }
        }
        return true;
    }

    // Each row has the functions its kind calls, and no other. Not usable at
    // compile time (a function's address is not a constant there under the
    // sanitizers), so tests call it; rows from the factories always pass.
    bool handlersPresent() const {
        for (const Row& r : *this) {
            const bool handles = r.kind == kRecord || r.kind == kSignal;
            if (handles != (r.handle != nullptr)) return false;
            if ((r.kind == kNested) != (r.subIdOf != nullptr)) return false;
            if (r.kind == kNested && !r.sub->handlersPresent()) return false;
        }
        return true;
    }

    ReplyVerdict check(int32_t id, const uint8_t* data, size_t len) const {
        const Row* r = find(id);
        if (!r || r->kind == kUnhandled) return ReplyVerdict::Ignore;
        if (!data) len = 0;
        if (r->kind == kSignal) return ReplyVerdict::Handle;
        if (len == 0) return ReplyVerdict::Ignore;
        if (len < r->minSize) return ReplyVerdict::Drop;
        if (r->kind == kNested) {
            int32_t subId = 0;
            if (!r->subIdOf(data, len, subId)) return ReplyVerdict::Drop;
            return r->sub->check(subId, data, len);
        }
        return ReplyVerdict::Handle;
    }

    // Runs the id's handler on bytes that passed check(); false when a reader
    // refused them. Ids without a handler, and unknown sub ids, change nothing.
    bool dispatch(Target& target, int32_t id, const uint8_t* data, size_t len) const {
        const Row* r = find(id);
        if (!r) return true;
        switch (r->kind) {
            case kRecord:
            case kSignal:
                return r->handle(target, data, len);
            case kNested: {
                int32_t subId = 0;
                if (!r->subIdOf(data, len, subId)) return false;
                return r->sub->dispatch(target, subId, data, len);
            }
            default:
                return true;
        }
    }

private:
    template <typename R, void (Target::*Fn)(const R&)>
    static bool readThen(Target& target, const uint8_t* data, size_t len) {
        R record;
        if (!R::read(data, len, record)) return false;
        (target.*Fn)(record);
        return true;
    }
    template <void (Target::*Fn)()>
    static bool call(Target& target, const uint8_t*, size_t) {
        (target.*Fn)();
        return true;
    }
    template <typename Head>
    static bool subIdOfHead(const uint8_t* data, size_t len, int32_t& subId) {
        Head head;
        if (!Head::read(data, len, head)) return false;
        subId = head.subId;
        return true;
    }

    const Row* m_rows;
    size_t m_count;
};
