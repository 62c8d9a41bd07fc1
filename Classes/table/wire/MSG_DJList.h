#pragma once

#include <cstddef>
#include <cstdint>

// Reply 4011: the owned counts of props 1..3, sent as JSON text
// {"1": n, "2": n, "3": n}.
struct MSG_DJList {
    int32_t counts[3] = {0, 0, 0};  // counts[i] is prop i + 1; missing keys are 0

    // Parses the text (it ends at the first zero byte or at len). False (out
    // untouched) when the text is no JSON object.
    static bool read(const uint8_t* data, size_t len, MSG_DJList& out);
};
