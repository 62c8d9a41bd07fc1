#pragma once

#include <map>
#include <string>

// One string table: elements <string name="key">text</string> of an XML file.
class StringLoader {
public:
    // Replaces the table with the file's strings; false (table left empty) when the
    // file is missing or not well-formed XML.
    bool loadFromText(const std::string& xml);

    // The text of a key with "\n" written as backslash-n turned into a newline;
    // null when the key is unknown.
    const std::string* find(const std::string& key) const;
    size_t size() const { return m_strings.size(); }

private:
    std::map<std::string, std::string> m_strings;
};
