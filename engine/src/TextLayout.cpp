/*
 * Measures and wraps UTF-8 text with a simple width rule instead of font data. nextCodePoint is
 * the base: counting, cutting, measuring and wrapping all step through the text with it, so they
 * agree on where a character ends. wrap splits the text at newlines first and then breaks each
 * paragraph to the given width.
 */
#include "lm/TextLayout.h"

namespace lm {

namespace {
constexpr uint32_t kReplacement = 0xFFFD;

bool isCont(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

// Moves pos on by at least one byte while text is left, so loops built on it end. At the end it
// returns 0 and leaves pos alone.
uint32_t TextLayout::nextCodePoint(const std::string& text, size_t& pos) {
    if (pos >= text.size()) return 0;
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    size_t len = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
        ++pos;
        return c;
    }
    // The lead byte gives the length and the top bits. The bytes E2 82 AC start with 2, and two
    // steps of 6 bits make 0x20AC.
    if ((c & 0xE0) == 0xC0) {
        len = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4;
        cp = c & 0x07;
    } else {
        ++pos;
        return kReplacement;
    }
    // A sequence cut off by the end of the text costs one byte; its remaining bytes are then read
    // one by one.
    if (pos + len > text.size()) {
        ++pos;
        return kReplacement;
    }
    for (size_t i = 1; i < len; ++i) {
        const unsigned char cc = static_cast<unsigned char>(text[pos + i]);
        if (!isCont(cc)) {
            // Only the lead byte is skipped, so a good character right after it is not swallowed.
            ++pos;
            return kReplacement;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    pos += len;
    return cp;
}

size_t TextLayout::charCount(const std::string& text) {
    size_t n = 0;
    for (size_t p = 0; p < text.size();) {
        nextCodePoint(text, p);
        ++n;
    }
    return n;
}

std::string TextLayout::firstChars(const std::string& text, size_t n) {
    size_t p = 0;
    for (size_t i = 0; i < n && p < text.size(); ++i) nextCodePoint(text, p);
    // p lies where a decoding step ended, so the cut does not split a well-formed character.
    return text.substr(0, p);
}

float TextLayout::charWidth(uint32_t cp, float fontSize) {
    if (cp == '\n' || cp == '\r') return 0.f;
    if (cp == '\t') return 2.f * fontSize;
    // At font size 20 an ASCII letter is 10 wide and any other character 20.
    return cp < 0x80 ? 0.5f * fontSize : fontSize;
}

float TextLayout::lineWidth(const std::string& line, float fontSize) {
    float w = 0.f;
    for (size_t p = 0; p < line.size();) w += charWidth(nextCodePoint(line, p), fontSize);
    return w;
}

std::vector<std::string> TextLayout::wrap(const std::string& text, float fontSize, float maxWidth) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    size_t paraStart = 0;
    // The end itself is included, so a text that ends in a newline gives a last empty line: "a\n"
    // makes two lines.
    while (paraStart <= text.size()) {
        size_t paraEnd = text.find('\n', paraStart);
        if (paraEnd == std::string::npos) paraEnd = text.size();
        std::string para = text.substr(paraStart, paraEnd - paraStart);
        if (!para.empty() && para.back() == '\r') para.pop_back();

        if (maxWidth <= 0.f) {
            lines.push_back(para);
        } else {
            size_t start = 0;
            float width = 0.f;
            bool haveBreak = false;
            // brkEnd is where the line would stop and brkNext where the next one starts. They
            // differ at a space, which is dropped: 2 and 3 for "ab cd".
            size_t brkEnd = 0, brkNext = 0;
            size_t p = 0;
            while (p < para.size()) {
                size_t q = p;
                const uint32_t cp = nextCodePoint(para, q);
                const float w = charWidth(cp, fontSize);
                const bool wide = cp >= 0x80;
                // The second condition lets a character wider than the whole line stand alone, so
                // the loop moves on at any width.
                if (width + w > maxWidth && p > start) {
                    if (cp == ' ') {
                        // The overflowing space itself is the break.
                        lines.push_back(para.substr(start, p - start));
                        start = q;
                        width = 0.f;
                        haveBreak = false;
                        p = q;
                        continue;
                    }
                    if (haveBreak && brkNext > start) {
                        lines.push_back(para.substr(start, brkEnd - start));
                        start = brkNext;
                        // With "ab cd", size 20 and width 45, the d would reach 50. The line "ab"
                        // is stored, the width restarts at 10 for the "c", and d is tried again.
                        width = lineWidth(para.substr(start, p - start), fontSize);
                        haveBreak = false;
                        continue;  // retry this character on the new line
                    }
                    // No break was found, so the word is cut just before this character.
                    lines.push_back(para.substr(start, p - start));
                    start = p;
                    width = 0.f;
                    haveBreak = false;
                }
                // Non-ASCII characters allow a break on both sides: here before the character, and
                // below, after it.
                if (wide && p > start) {
                    haveBreak = true;
                    brkEnd = p;
                    brkNext = p;
                }
                // A space at the start of a line is no break, as it would yield an empty line.
                if (cp == ' ' && p > start) {
                    haveBreak = true;
                    brkEnd = p;
                    brkNext = q;
                }
                width += w;
                if (wide) {
                    haveBreak = true;
                    brkEnd = q;
                    brkNext = q;
                }
                p = q;
            }
            // Stores what is left; an empty paragraph becomes an empty line.
            lines.push_back(para.substr(start));
        }
        if (paraEnd == text.size()) break;
        paraStart = paraEnd + 1;
    }
    return lines;
}

}  // namespace lm
