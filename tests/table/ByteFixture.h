#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// A record laid out by its offset table: zero bytes with fields written at
// their offsets, little-endian.
class ByteFixture {
public:
    explicit ByteFixture(size_t size) : m_bytes(size, 0) {}

    // Every byte set from its offset, so each field reads a distinct value.
    static ByteFixture patterned(size_t size) {
        ByteFixture f(size);
        for (size_t i = 0; i < size; ++i) f.m_bytes[i] = static_cast<uint8_t>(i * 37 + 11);
        return f;
    }

    ByteFixture& u8(size_t off, uint8_t v) {
        m_bytes.at(off) = v;
        return *this;
    }
    ByteFixture& i32(size_t off, int64_t v) {
        const uint32_t u = static_cast<uint32_t>(v);
        for (size_t i = 0; i < 4; ++i) m_bytes.at(off + i) = static_cast<uint8_t>(u >> (8 * i));
        return *this;
    }
    ByteFixture& i64(size_t off, int64_t v) {
        const uint64_t u = static_cast<uint64_t>(v);
        for (size_t i = 0; i < 8; ++i) m_bytes.at(off + i) = static_cast<uint8_t>(u >> (8 * i));
        return *this;
    }
    // Text bytes without a terminator (the zero after it, if any, is the caller's).
    ByteFixture& text(size_t off, const std::string& s) {
        for (size_t i = 0; i < s.size(); ++i) m_bytes.at(off + i) = static_cast<uint8_t>(s[i]);
        return *this;
    }
    ByteFixture& fill(size_t off, size_t n, uint8_t v) {
        for (size_t i = 0; i < n; ++i) m_bytes.at(off + i) = v;
        return *this;
    }

    // Little-endian reads for expectations.
    uint8_t u8At(size_t off) const { return m_bytes.at(off); }
    int32_t i32At(size_t off) const { return static_cast<int32_t>(le(off, 4)); }
    uint32_t u32At(size_t off) const { return static_cast<uint32_t>(le(off, 4)); }
    int64_t i64At(size_t off) const { return static_cast<int64_t>(le(off, 8)); }

    const std::vector<uint8_t>& bytes() const { return m_bytes; }
    size_t size() const { return m_bytes.size(); }
    const uint8_t* data() const { return m_bytes.data(); }

private:
    uint64_t le(size_t off, size_t n) const {
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(m_bytes.at(off + i)) << (8 * i);
        return v;
    }
    std::vector<uint8_t> m_bytes;
};

// The first n bytes in a heap block of exactly n bytes, so the sanitizer sees
// any read past them.
class ExactBytes {
public:
    ExactBytes(const uint8_t* src, size_t n) : m_n(n), m_p(new uint8_t[n ? n : 1]) {
        if (n) std::memcpy(m_p.get(), src, n);
    }
    const uint8_t* data() const { return m_p.get(); }
    size_t size() const { return m_n; }

private:
    size_t m_n;
    std::unique_ptr<uint8_t[]> m_p;
};
