#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Little-endian writer for request records; the counterpart of ByteCursor.
class ByteWriter {
public:
    ByteWriter() = default;
    explicit ByteWriter(size_t reserve) { m_buf.reserve(reserve); }

    const std::vector<uint8_t>& bytes() const { return m_buf; }
    std::vector<uint8_t> take() { return std::move(m_buf); }
    size_t size() const { return m_buf.size(); }

    ByteWriter& u8(uint8_t v) { return le(v); }
    ByteWriter& i8(int8_t v) { return le(static_cast<uint8_t>(v)); }
    ByteWriter& u16(uint16_t v) { return le(v); }
    ByteWriter& i16(int16_t v) { return le(static_cast<uint16_t>(v)); }
    ByteWriter& u32(uint32_t v) { return le(v); }
    ByteWriter& i32(int32_t v) { return le(static_cast<uint32_t>(v)); }
    ByteWriter& u64(uint64_t v) { return le(v); }
    ByteWriter& i64(int64_t v) { return le(static_cast<uint64_t>(v)); }
    ByteWriter& u16be(uint16_t v) { return be(v); }
    ByteWriter& u32be(uint32_t v) { return be(v); }

    ByteWriter& bytes(const void* p, size_t n) {
        const uint8_t* b = static_cast<const uint8_t*>(p);
        if (n) m_buf.insert(m_buf.end(), b, b + n);
        return *this;
    }
    ByteWriter& zeros(size_t n) {
        m_buf.insert(m_buf.end(), n, 0);
        return *this;
    }
    // A fixed-size text field of n bytes: the text is cut so that at least one
    // zero byte always ends it, and the rest is zero-filled.
    ByteWriter& fixedString(const std::string& s, size_t n) {
        if (n == 0) return *this;
        size_t len = s.size() < n - 1 ? s.size() : n - 1;
        bytes(s.data(), len);
        return zeros(n - len);
    }
    // Same, but the text may fill the whole field (no terminator when full),
    // for fields the peer reads by their fixed size.
    ByteWriter& fixedBytes(const std::string& s, size_t n) {
        size_t len = s.size() < n ? s.size() : n;
        bytes(s.data(), len);
        return zeros(n - len);
    }

    // Overwrites an already written 32-bit field, e.g. a length known at the end.
    bool patchU32(size_t off, uint32_t v) {
        if (off > m_buf.size() || m_buf.size() - off < 4) return false;
        for (int i = 0; i < 4; ++i) m_buf[off + i] = static_cast<uint8_t>(v >> (8 * i));
        return true;
    }

private:
    template <typename T>
    ByteWriter& le(T v) {
        for (size_t i = 0; i < sizeof(T); ++i) m_buf.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    template <typename T>
    ByteWriter& be(T v) {
        for (size_t i = sizeof(T); i-- > 0;) m_buf.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }

    std::vector<uint8_t> m_buf;
};
