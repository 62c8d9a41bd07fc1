#pragma once

#include <map>
#include <string>
#include <vector>

namespace lm {
class FrameAnimate;
}

// Frame animations described in XML files, loaded into the engine's animation cache by
// name. The file format:
//   <animations>
//     <sheet file="comRes.plist"/>                      (sheets to load first; optional)
//     <animation name="beautyMouth" delay="0.1" loops="1" restore="true">
//       <frame name="lob_mm_mouth_1.png"/> ...
//     </animation>
//   </animations>
class AnimatePacker {
public:
    static AnimatePacker* getInstance();
    static void desInstance();

    // Loads the file's animations (frames unknown to the frame cache are skipped, and an
    // animation left without frames is not added). False when the file is missing or
    // not an animation file. Loading a file again replaces its animations.
    bool loadAnimations(const std::string& xml);
    // Removes the animations that file added.
    void freeAnimations(const std::string& xml);
    // A new frame-animation action of that animation; null when none has that name.
    lm::FrameAnimate* getAnimate(const std::string& name) const;
    bool hasAnimation(const std::string& name) const;
    std::vector<std::string> namesFrom(const std::string& xml) const;

private:
    std::map<std::string, std::vector<std::string>> m_files;  // file -> animation names
};
