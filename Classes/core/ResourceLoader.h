#pragma once

#include <string>

class StringLoader;

// The localized string table by key ("strings.xml").
class ResourceLoader {
public:
    static ResourceLoader* getInstance();
    // Null while none was made.
    static ResourceLoader* peekInstance();
    static void cleanup();  // deletes the singleton and its table

    ResourceLoader();
    ~ResourceLoader();
    ResourceLoader(const ResourceLoader&) = delete;
    ResourceLoader& operator=(const ResourceLoader&) = delete;

    // Reads the file through the engine's search paths; false when it is missing or broken.
    bool loadStringResource(const std::string& file);

    // The text of a key; the key itself when it is unknown, so a missing text shows.
    std::string getStringByKey(const std::string& key) const;
    bool hasKey(const std::string& key) const;

private:
    StringLoader* m_loader;
};
