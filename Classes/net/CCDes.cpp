/*
 * Enciphers and deciphers buffers with libcrypto's DES, using a prepared schedule or one built
 * from key text for a single call. Encrypt and Decrypt hold the object's lock around des_min_do;
 * the static methods take no lock. The define must stand before the OpenSSL include to silence its
 * deprecation marks.
 */
#define OPENSSL_SUPPRESS_DEPRECATED
#include "net/CCDes.h"

#include <openssl/des.h>

#include <cstring>

#include "net/CCAutoMutex.h"

// Schedule is plain bytes so that the header needs no OpenSSL; Ks casts those bytes to the
// library's type, which must fit in them.
static_assert(sizeof(DES_key_schedule) <= sizeof(CCDes::Schedule), "schedule fits");

namespace {

DES_key_schedule* Ks(const CCDes::Schedule* s) {
    return reinterpret_cast<DES_key_schedule*>(const_cast<unsigned char*>(s->bytes));
}

void Block(const unsigned char in[8], unsigned char out[8], const CCDes::Schedule* s, bool encipher) {
    DES_cblock input;
    DES_cblock output;
    // Working on local copies lets in and out be the same block.
    std::memcpy(input, in, 8);
    DES_ecb_encrypt(&input, &output, Ks(s), encipher ? DES_ENCRYPT : DES_DECRYPT);
    std::memcpy(out, output, 8);
}

}  // namespace

void CCDes::MakeSchedule(const char* keyText, Schedule& schedule) {
    DES_cblock key = {0, 0, 0, 0, 0, 0, 0, 0};
    if (keyText) {
        // Stops at the terminator, so "abc" fills three bytes and leaves five at zero.
        for (int i = 0; i < 8 && keyText[i] != '\0'; ++i) key[i] = static_cast<unsigned char>(keyText[i]);
    }
    std::memset(schedule.bytes, 0, sizeof(schedule.bytes));
    // The unchecked call accepts key text as it is; the checking one refuses bytes without odd
    // parity.
    DES_set_key_unchecked(&key, Ks(&schedule));
}

int CCDes::des_min_do(const char* in, size_t n, char* out, size_t outCapacity, const Schedule* schedule,
                      bool encipher) {
    if (!in || !out || !schedule) return 0;
    // A capacity that is a multiple of 8 and at least n always has room for the padded block: 13
    // bytes need 16.
    if (outCapacity % 8 != 0 || outCapacity < n) return 0;
    const unsigned char* src = reinterpret_cast<const unsigned char*>(in);
    unsigned char* dst = reinterpret_cast<unsigned char*>(out);
    size_t whole = n / 8 * 8;
    for (size_t off = 0; off < whole; off += 8) Block(src + off, dst + off, schedule, encipher);
    size_t rest = n - whole;
    if (rest == 0) return static_cast<int>(n);
    // For n = 13, whole is 8 and rest is 5: enciphering returns 16, deciphering writes 5 more
    // bytes and returns 13.
    unsigned char block[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    std::memcpy(block, src + whole, rest);
    unsigned char result[8];
    Block(block, result, schedule, encipher);
    if (encipher) {
        std::memcpy(dst + whole, result, 8);
        return static_cast<int>(whole + 8);
    }
    std::memcpy(dst + whole, result, rest);
    return static_cast<int>(n);
}

int CCDes::des_min_do_pcbc(const char* in, size_t n, char* out, size_t outCapacity, const Schedule* schedule,
                           const unsigned char iv[8], bool encipher) {
    if (!in || !out || !schedule || !iv) return 0;
    if (n % 8 != 0 || outCapacity < n) return 0;
    DES_cblock ivec;
    // The library takes a non-const vector, so it gets a copy and the caller's stays unchanged.
    std::memcpy(ivec, iv, 8);
    DES_pcbc_encrypt(reinterpret_cast<const unsigned char*>(in), reinterpret_cast<unsigned char*>(out),
                     static_cast<long>(n), Ks(schedule), &ivec, encipher ? DES_ENCRYPT : DES_DECRYPT);
    return static_cast<int>(n);
}

int CCDes::des_min_do_ex(char* data, size_t n, const Schedule* schedule, bool encipher) {
    if (!data || !schedule || n % 8 != 0) return 0;
    // The length check above also makes n a valid output capacity.
    return des_min_do(data, n, data, n, schedule, encipher);
}

int CCDes::Encrypt(char* out, size_t outCapacity, const char* in, size_t n, const char* keyText) {
    Schedule schedule;
    MakeSchedule(keyText, schedule);
    return Encrypt(out, outCapacity, in, n, schedule);
}

int CCDes::Decrypt(char* out, size_t outCapacity, const char* in, size_t n, const char* keyText) {
    Schedule schedule;
    MakeSchedule(keyText, schedule);
    return Decrypt(out, outCapacity, in, n, schedule);
}

int CCDes::Encrypt(char* out, size_t outCapacity, const char* in, size_t n, const Schedule& schedule) {
    CCAutoMutex lock(&m_mutex);
    return des_min_do(in, n, out, outCapacity, &schedule, true);
}

int CCDes::Decrypt(char* out, size_t outCapacity, const char* in, size_t n, const Schedule& schedule) {
    CCAutoMutex lock(&m_mutex);
    return des_min_do(in, n, out, outCapacity, &schedule, false);
}
