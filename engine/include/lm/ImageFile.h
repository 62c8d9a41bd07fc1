#pragma once

// Headless stand-in for texture loading: a picture file is "loaded" when it can be
// found and its header names a size. Pixels are never decoded.
#include <string>

#include "lm/Geometry.h"

namespace lm {

class ImageFile {
public:
    // Finds the file through the search paths and reads its pixel size from the
    // PNG or JPEG header. False when the file is missing, unreadable or not a
    // picture this reader knows.
    static bool readSize(const std::string& file, Size& out);
    // Same for bytes already in memory.
    static bool sizeFromBytes(const std::string& bytes, Size& out);
};

}  // namespace lm
