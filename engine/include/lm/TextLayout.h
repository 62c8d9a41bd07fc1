#pragma once

// Deterministic text measure used by every headless label: no font files are
// read, so sizes are stable across machines and usable by tests and layout code.
#include <cstdint>
#include <string>
#include <vector>

namespace lm {

class TextLayout {
public:
    // Decodes one UTF-8 character starting at text[pos]. Advances pos by the bytes
    // used (at least one, never past the end). Malformed or truncated sequences
    // yield U+FFFD and consume one byte, so no input can cause an overread.
    static uint32_t nextCodePoint(const std::string& text, size_t& pos);

    // Number of characters (code points) in the text.
    static size_t charCount(const std::string& text);

    // The first n characters of the text (whole UTF-8 sequences only).
    static std::string firstChars(const std::string& text, size_t n);

    // Width of one character: 0.5 * size for ASCII, 1.0 * size for every wider
    // (non-ASCII) character; a tab counts as four spaces; newline is 0.
    static float charWidth(uint32_t cp, float fontSize);

    // Width of one line (no wrapping; newlines are not expected).
    static float lineWidth(const std::string& line, float fontSize);

    static float lineHeight(float fontSize) { return fontSize * 1.2f; }

    // Splits the text into lines: at every '\n', and, when maxWidth > 0, wherever a
    // line would grow wider than maxWidth. Breaks at the last space that fits (the
    // space is dropped), else between two characters when either is wide (CJK
    // text has no spaces), else inside the word. Every line holds at least one
    // character, so a tiny width cannot loop forever.
    static std::vector<std::string> wrap(const std::string& text, float fontSize, float maxWidth);
};

}  // namespace lm
