#pragma once

#include <cstddef>

#include "net/CCMutex.h"
#include "net/CCSingleton.h"

// Single DES in ECB mode on 8-byte blocks (OpenSSL's libcrypto). The key is
// the first 8 bytes of a connection's key text.
class CCDes : public CCSingleton<CCDes> {
public:
    // A prepared key schedule; each connection keeps its own so that the
    // schedule is built once per key, not once per block.
    struct Schedule {
        alignas(8) unsigned char bytes[128];
    };

    CCDes() = default;
    ~CCDes() override = default;

    // Builds the schedule of the first 8 bytes of keyText (missing bytes are 0).
    static void MakeSchedule(const char* keyText, Schedule& schedule);

    // Both return the bytes written, or 0 when a pointer is null, the output
    // capacity is not a multiple of 8 or is smaller than n.
    int Encrypt(char* out, size_t outCapacity, const char* in, size_t n, const char* keyText);
    int Decrypt(char* out, size_t outCapacity, const char* in, size_t n, const char* keyText);
    int Encrypt(char* out, size_t outCapacity, const char* in, size_t n, const Schedule& schedule);
    int Decrypt(char* out, size_t outCapacity, const char* in, size_t n, const Schedule& schedule);

    // Enciphering pads a final partial block with zeros; deciphering writes
    // only the n mod 8 bytes of a final partial block. in and out may be equal.
    static int des_min_do(const char* in, size_t n, char* out, size_t outCapacity, const Schedule* schedule,
                          bool encipher);
    // PCBC mode with an 8-byte initial vector; n must be a multiple of 8.
    static int des_min_do_pcbc(const char* in, size_t n, char* out, size_t outCapacity, const Schedule* schedule,
                               const unsigned char iv[8], bool encipher);
    // In place; refuses lengths that are not a multiple of 8.
    static int des_min_do_ex(char* data, size_t n, const Schedule* schedule, bool encipher);

private:
    CCMutex m_mutex;
};
