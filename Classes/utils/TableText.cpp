#include "utils/TableText.h"

#include <vector>

std::string TableText::fillNumbers(const std::string& text, std::initializer_list<long long> numbers) {
    const std::vector<long long> values(numbers);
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
        size_t j = i + 1;
        while (j < text.size() && j < i + 3 && text[j] == 'l') ++j;
        const bool number = j < text.size() && (text[j] == 'd' || text[j] == 'i' || text[j] == 'u');
        if (!number || next >= values.size()) {
            out += text[i];
            continue;
        }
        out += std::to_string(values[next++]);
        i = j;
    }
    return out;
}

std::string TableText::fillTexts(const std::string& text, std::initializer_list<std::string> texts) {
    const std::vector<std::string> values(texts);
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
        if (text[i + 1] != 's' || next >= values.size()) {
            out += text[i];
            continue;
        }
        out += values[next++];
        ++i;
    }
    return out;
}
