#include "lm/BitmapLabel.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

#include "lm/Files.h"
#include "lm/TextLayout.h"

namespace lm {

namespace {

struct FontMetrics {
    bool valid = false;
    float lineHeight = 20.f;
    std::map<uint32_t, float> advance;
};

// Value of key=number in one line of the font file; false when absent.
bool field(const std::string& line, const char* key, long& out) {
    const std::string k = std::string(" ") + key + "=";
    const size_t at = (" " + line).find(k);
    if (at == std::string::npos) return false;
    const char* start = line.c_str() + at + k.size() - 1;
    char* end = nullptr;
    const long v = std::strtol(start, &end, 10);
    if (end == start) return false;
    out = v;
    return true;
}

const FontMetrics& metricsFor(const std::string& file) {
    static std::map<std::string, FontMetrics> cache;
    auto it = cache.find(file);
    if (it != cache.end()) return it->second;
    FontMetrics m;
    std::string text;
    if (Files::instance().readFile(file, text)) {
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            long v = 0, id = 0;
            if (line.compare(0, 7, "common ") == 0 && field(line, "lineHeight", v) && v > 0 && v < 10000) {
                m.lineHeight = float(v);
                m.valid = true;
            } else if (line.compare(0, 5, "char ") == 0 && field(line, "id", id) && id >= 0 && id <= 0x10FFFF &&
                       field(line, "xadvance", v) && v >= 0 && v < 10000) {
                m.advance[uint32_t(id)] = float(v);
            }
        }
    }
    return cache.emplace(file, m).first->second;
}

}  // namespace

BitmapLabel::BitmapLabel() { setAnchorPoint(Vec2{0.5f, 0.5f}); }

BitmapLabel* BitmapLabel::create(const std::string& text, const std::string& fntFile) {
    auto* l = new BitmapLabel();
    if (!l->init()) {
        delete l;
        return nullptr;
    }
    l->m_text = text;
    l->m_fntFile = fntFile;
    l->layout();
    l->autorelease();
    return l;
}

void BitmapLabel::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    layout();
}

void BitmapLabel::layout() {
    const FontMetrics& m = metricsFor(m_fntFile);
    m_hasMetrics = m.valid;
    float width = 0.f, lineWidth = 0.f;
    size_t lines = m_text.empty() ? 0 : 1;
    for (size_t p = 0; p < m_text.size();) {
        const uint32_t cp = TextLayout::nextCodePoint(m_text, p);
        if (cp == '\n') {
            ++lines;
            lineWidth = 0.f;
            continue;
        }
        if (m.valid) {
            auto a = m.advance.find(cp);
            lineWidth += a == m.advance.end() ? 0.f : a->second;
        } else {
            lineWidth += cp < 0x80 ? 10.f : 20.f;
        }
        width = std::max(width, lineWidth);
    }
    setContentSize(Size{width, float(lines) * m.lineHeight});
}

std::string BitmapLabel::describe() const { return Node::describe() + " \"" + m_text + "\""; }

}  // namespace lm
