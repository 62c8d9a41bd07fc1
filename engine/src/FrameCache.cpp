/*
 * Keeps image frames by name, loaded from XML sheets or added singly, and holds one reference for
 * each stored entry. Parsing a sheet builds the frames and hands them to put(), which also notes
 * the source they came from; a second table lists the names a source supplied. Removing a source
 * walks its list but drops just the entries still marked with it, so a frame since replaced from
 * elsewhere survives.
 */
#include "lm/FrameCache.h"

#include <tinyxml2.h>

#include <cmath>
#include <cstring>

#include "lm/Files.h"

namespace lm {

namespace {

// An absent attribute is fine unless required and leaves out at the caller's default. One that is
// present but malformed, infinite or NaN fails either way.
bool readNumber(const tinyxml2::XMLElement* e, const char* name, float& out, bool required) {
    const char* text = e->Attribute(name);
    if (!text) return !required;
    float v = 0;
    if (e->QueryFloatAttribute(name, &v) != tinyxml2::XML_SUCCESS || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace

FrameCache& FrameCache::instance() {
    static FrameCache cache;
    return cache;
}

FrameCache::~FrameCache() { removeAllFrames(); }

bool FrameCache::addFramesFromFile(const std::string& file) {
    // A source already listed isn't read again; call removeFramesFromFile() first to reload it.
    if (hasFramesFrom(file)) return true;
    std::string xml;
    if (!Files::instance().readFile(file, xml)) return false;
    return addFramesFromString(xml, file);
}

bool FrameCache::addFramesFromString(const std::string& xml, const std::string& source) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return false;
    const tinyxml2::XMLElement* sheet = doc.RootElement();
    if (!sheet || std::strcmp(sheet->Name(), "sheet") != 0) return false;
    const char* texture = sheet->Attribute("texture");
    const std::string textureName = texture ? texture : "";

    // Creating the list here marks the source as loaded even if none of its frames turns out
    // usable.
    std::vector<std::string>& names = m_files[source];
    for (const tinyxml2::XMLElement* f = sheet->FirstChildElement("frame"); f; f = f->NextSiblingElement("frame")) {
        const char* name = f->Attribute("name");
        if (!name || !*name) continue;
        float x = 0, y = 0, w = 0, h = 0, ox = 0, oy = 0, ow = 0, oh = 0;
        if (!readNumber(f, "x", x, true) || !readNumber(f, "y", y, true) || !readNumber(f, "w", w, true) ||
            !readNumber(f, "h", h, true) || !readNumber(f, "ox", ox, false) || !readNumber(f, "oy", oy, false) ||
            !readNumber(f, "ow", ow, false) || !readNumber(f, "oh", oh, false))
            continue;
        // Offsets may be negative, positions and sizes may not. A bad frame is skipped and the
        // rest of the sheet still loads.
        if (x < 0 || y < 0 || w < 0 || h < 0 || ow < 0 || oh < 0) continue;
        bool rotated = false;
        f->QueryBoolAttribute("rotated", &rotated);
        ImageFrame* frame =
            ImageFrame::create(textureName, Rect{Vec2{x, y}, Size{w, h}}, rotated, Vec2{ox, oy}, Size{ow, oh});
        if (!frame) continue;
        put(name, frame, source);
        names.push_back(name);
    }
    return true;
}

bool FrameCache::hasFramesFrom(const std::string& file) const { return m_files.count(file) != 0; }

void FrameCache::removeFramesFromFile(const std::string& file) {
    auto it = m_files.find(file);
    if (it == m_files.end()) return;
    for (const std::string& name : it->second) {
        auto f = m_frames.find(name);
        if (f != m_frames.end() && f->second.source == file) {
            f->second.frame->release();
            m_frames.erase(f);
        }
    }
    m_files.erase(it);
}

void FrameCache::put(const std::string& name, ImageFrame* frame, const std::string& source) {
    // Retain before the old entry is released below, so putting the same frame under its own name
    // again can't free it.
    frame->retain();
    frame->setName(name);
    Entry& e = m_frames[name];
    if (e.frame) e.frame->release();
    e.frame = frame;
    e.source = source;
}

void FrameCache::addFrame(const std::string& name, ImageFrame* frame) {
    if (!frame || name.empty()) return;
    put(name, frame, "");
}

ImageFrame* FrameCache::getFrame(const std::string& name) const {
    auto it = m_frames.find(name);
    return it == m_frames.end() ? nullptr : it->second.frame;
}

// The name stays in its source's list; removeFramesFromFile() passes over names it no longer
// finds.
void FrameCache::removeFrame(const std::string& name) {
    auto it = m_frames.find(name);
    if (it == m_frames.end()) return;
    it->second.frame->release();
    m_frames.erase(it);
}

void FrameCache::removeUnusedFrames() {
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        // A count of 1 means the cache holds the last reference.
        if (it->second.frame->getRefCount() == 1) {
            it->second.frame->release();
            it = m_frames.erase(it);
        } else {
            ++it;
        }
    }
}

void FrameCache::removeAllFrames() {
    for (auto& kv : m_frames) kv.second.frame->release();
    m_frames.clear();
    m_files.clear();
}

}  // namespace lm
