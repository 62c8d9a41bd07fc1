#pragma once

#include <cstdlib>
#include <string>

// The assets folder of the source tree, named by the build, so a test finds it
// from any working folder; DRAVO_ASSETS, when set, names another one.
inline std::string testAssetsDir() {
    const char* env = std::getenv("DRAVO_ASSETS");
    return env && *env ? std::string(env) : std::string(DRAVO_ASSETS_DIR);
}

// The source tree the build was made from.
inline std::string testSourceDir() { return DRAVO_SOURCE_DIR; }
