#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// Bounds-checked reader over bytes that came from a peer or a file.
// Every read either succeeds completely or fails without touching memory past
// the end; a failure is sticky, so a record reader can do all its reads and
// check ok() once at the end.
class ByteCursor {
public:
    ByteCursor(const void* data, size_t size) : m_data(static_cast<const uint8_t*>(data)), m_size(data ? size : 0) {}

    size_t size() const { return m_size; }
    size_t offset() const { return m_pos; }
    size_t remaining() const { return m_ok ? m_size - m_pos : 0; }
    bool ok() const { return m_ok; }
    const uint8_t* data() const { return m_data; }

    // Moves to an absolute offset; offsets past the end fail.
    bool seek(size_t off) {
        if (!m_ok || off > m_size) return fail();
        m_pos = off;
        return true;
    }
    bool skip(size_t n) {
        if (!has(n)) return fail();
        m_pos += n;
        return true;
    }
    bool has(size_t n) const { return m_ok && n <= m_size - m_pos; }

    bool readU8(uint8_t& v) { return readLE(v); }
    bool readI8(int8_t& v) { return readLE(v); }
    bool readU16(uint16_t& v) { return readLE(v); }
    bool readI16(int16_t& v) { return readLE(v); }
    bool readU32(uint32_t& v) { return readLE(v); }
    bool readI32(int32_t& v) { return readLE(v); }
    bool readU64(uint64_t& v) { return readLE(v); }
    bool readI64(int64_t& v) { return readLE(v); }

    bool readU16BE(uint16_t& v) { return readBE(v); }
    bool readU32BE(uint32_t& v) { return readBE(v); }

    bool readBytes(void* out, size_t n) {
        if (!has(n)) return fail();
        if (n) std::memcpy(out, m_data + m_pos, n);
        m_pos += n;
        return true;
    }

    // A fixed-size text field: n bytes on the wire, the text ends at the first
    // zero byte (or at n when the field is full).
    bool readFixedString(size_t n, std::string& out) {
        if (!has(n)) return fail();
        const char* p = reinterpret_cast<const char*>(m_data + m_pos);
        size_t len = 0;
        while (len < n && p[len] != '\0') ++len;
        out.assign(p, len);
        m_pos += n;
        return true;
    }

    // Absolute-offset reads for records laid out by offset tables; they do not
    // move the cursor.
    template <typename T>
    bool peekAt(size_t off, T& v) const {
        if (!m_ok || off > m_size || sizeof(T) > m_size - off) return false;
        v = decodeLE<T>(m_data + off);
        return true;
    }

private:
    template <typename T>
    static T decodeLE(const uint8_t* p) {
        using U = typename UnsignedOf<T>::type;
        U u = 0;
        for (size_t i = 0; i < sizeof(T); ++i) u |= static_cast<U>(static_cast<U>(p[i]) << (8 * i));
        T v;
        std::memcpy(&v, &u, sizeof(T));
        return v;
    }
    template <typename T>
    bool readLE(T& v) {
        if (!has(sizeof(T))) return fail();
        v = decodeLE<T>(m_data + m_pos);
        m_pos += sizeof(T);
        return true;
    }
    template <typename T>
    bool readBE(T& v) {
        if (!has(sizeof(T))) return fail();
        T u = 0;
        for (size_t i = 0; i < sizeof(T); ++i) u = static_cast<T>((u << 8) | m_data[m_pos + i]);
        v = u;
        m_pos += sizeof(T);
        return true;
    }
    bool fail() {
        m_ok = false;
        return false;
    }

    template <typename T>
    struct UnsignedOf;

    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
    bool m_ok = true;
};

template <>
struct ByteCursor::UnsignedOf<uint8_t> {
    using type = uint8_t;
};
template <>
struct ByteCursor::UnsignedOf<int8_t> {
    using type = uint8_t;
};
template <>
struct ByteCursor::UnsignedOf<uint16_t> {
    using type = uint16_t;
};
template <>
struct ByteCursor::UnsignedOf<int16_t> {
    using type = uint16_t;
};
template <>
struct ByteCursor::UnsignedOf<uint32_t> {
    using type = uint32_t;
};
template <>
struct ByteCursor::UnsignedOf<int32_t> {
    using type = uint32_t;
};
template <>
struct ByteCursor::UnsignedOf<uint64_t> {
    using type = uint64_t;
};
template <>
struct ByteCursor::UnsignedOf<int64_t> {
    using type = uint64_t;
};
