/*
 * Answers text lookups by key from one table that loadStringResource fills; until a load succeeds
 * no key is found, and each load replaces the strings of the one before.
 */
#include "core/ResourceLoader.h"

#include "core/StringLoader.h"
#include "lm/Files.h"

namespace {
ResourceLoader* s_resourceLoader = nullptr;
}

ResourceLoader* ResourceLoader::getInstance() {
    if (!s_resourceLoader) s_resourceLoader = new ResourceLoader();
    return s_resourceLoader;
}

ResourceLoader* ResourceLoader::peekInstance() { return s_resourceLoader; }

void ResourceLoader::cleanup() {
    delete s_resourceLoader;
    s_resourceLoader = nullptr;
}

ResourceLoader::ResourceLoader() : m_loader(new StringLoader()) {}

ResourceLoader::~ResourceLoader() { delete m_loader; }

bool ResourceLoader::loadStringResource(const std::string& file) {
    // An empty text counts as a failed load and also drops the earlier strings.
    return m_loader->loadFromText(lm::Files::instance().getStringFromFile(file));
}

std::string ResourceLoader::getStringByKey(const std::string& key) const {
    const std::string* text = m_loader->find(key);
    // Returned as a copy, since the pointer leads into a table that the next load clears.
    return text ? *text : key;
}

bool ResourceLoader::hasKey(const std::string& key) const { return m_loader->find(key) != nullptr; }
