#include "utils/TableText.h"

#include <functional>
#include <vector>

namespace {
// Walks the text once: "%%" shows one "%"; at any other "%", placeholderEnd gives the index of
// the placeholder's last character when it takes the next value (npos when it does not), and
// the value is appended. Filled values are never read again.
std::string fill(const std::string& text, size_t count, const std::function<size_t(size_t)>& placeholderEnd,
                 const std::function<void(std::string&, size_t)>& append) {
    size_t next = 0;
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%' || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        if (text[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        const size_t end = next < count ? placeholderEnd(i) : std::string::npos;
        if (end == std::string::npos) {
            out += text[i];
            continue;
        }
        append(out, next++);
        i = end;
    }
    return out;
}
}  // namespace

std::string TableText::fillNumbers(const std::string& text, std::initializer_list<long long> numbers) {
    const std::vector<long long> values(numbers);
    return fill(
        text, values.size(),
        [&text](size_t i) {
            size_t j = i + 1;
            while (j < text.size() && j < i + 3 && text[j] == 'l') ++j;
            const bool number = j < text.size() && (text[j] == 'd' || text[j] == 'i' || text[j] == 'u');
            return number ? j : std::string::npos;
        },
        [&values](std::string& out, size_t n) { out += std::to_string(values[n]); });
}

std::string TableText::fillTexts(const std::string& text, std::initializer_list<std::string> texts) {
    const std::vector<std::string> values(texts);
    return fill(
        text, values.size(), [&text](size_t i) { return text[i + 1] == 's' ? i + 1 : std::string::npos; },
        [&values](std::string& out, size_t n) { out += values[n]; });
}
