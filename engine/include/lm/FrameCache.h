#pragma once

// Process-wide cache of sprite frames by name, filled from sheet descriptions.
//
// Sheet description (our own XML, see assets/README.md):
//   <sheet texture="cards.png">
//     <frame name="a.png" x="0" y="0" w="32" h="48" rotated="false"
//            ox="0" oy="0" ow="32" oh="48"/>   <!-- offset/original size optional -->
//   </sheet>
// Frames with a missing name or bad numbers are skipped; a file that is not a
// sheet is refused as a whole.
#include <map>
#include <string>
#include <vector>

#include "lm/ImageFrame.h"

namespace lm {

class FrameCache {
public:
    static FrameCache& instance();

    // Reads the sheet through the search paths. True when the file is (or already
    // was) loaded; false when it is missing or not a sheet description.
    bool addFramesFromFile(const std::string& file);
    // Same for a description already in memory; `source` names it for removal.
    bool addFramesFromString(const std::string& xml, const std::string& source);
    bool hasFramesFrom(const std::string& file) const;
    // Drops the frames that file added (and that no later file replaced).
    void removeFramesFromFile(const std::string& file);

    // Replaces a frame of the same name. The cache retains the frame.
    void addFrame(const std::string& name, ImageFrame* frame);
    ImageFrame* getFrame(const std::string& name) const;  // null if unknown
    void removeFrame(const std::string& name);
    // Frees frames nobody but the cache holds.
    void removeUnusedFrames();
    void removeAllFrames();
    size_t frameCount() const { return m_frames.size(); }

    FrameCache(const FrameCache&) = delete;
    FrameCache& operator=(const FrameCache&) = delete;

private:
    FrameCache() = default;
    ~FrameCache();

    struct Entry {
        ImageFrame* frame = nullptr;
        std::string source;  // sheet it came from; "" for addFrame
    };
    void put(const std::string& name, ImageFrame* frame, const std::string& source);

    std::map<std::string, Entry> m_frames;
    std::map<std::string, std::vector<std::string>> m_files;  // sheet -> frame names
};

}  // namespace lm
