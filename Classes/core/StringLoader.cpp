/*
 * Parses XML into a map of texts by name and looks keys up in it; the texts are copied, so the
 * parsed document is gone once loading ends.
 */
#include "core/StringLoader.h"

#include <tinyxml2.h>

namespace {

std::string unescapeNewlines(const char* text) {
    std::string out;
    for (const char* p = text; *p; ++p) {
        // Reading p[1] is fine on the last character, where it is the terminating zero. Other
        // backslash pairs pass through unchanged.
        if (p[0] == '\\' && p[1] == 'n') {
            out += '\n';
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

}  // namespace

bool StringLoader::loadFromText(const std::string& xml) {
    m_strings.clear();
    if (xml.empty()) return false;
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return false;
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root) return false;
    for (const tinyxml2::XMLElement* e = root->FirstChildElement("string"); e; e = e->NextSiblingElement("string")) {
        const char* name = e->Attribute("name");
        // Elements without a name are skipped; for a repeated name the last one wins.
        if (!name || !*name) continue;
        const char* text = e->GetText();
        m_strings[name] = unescapeNewlines(text ? text : "");
    }
    return true;
}

const std::string* StringLoader::find(const std::string& key) const {
    auto it = m_strings.find(key);
    // The pointer holds only until the next load.
    return it == m_strings.end() ? nullptr : &it->second;
}
