/*
 * Reads animation descriptions from XML and registers them by name in the engine's animation
 * library. The packer itself keeps only the names each file added, so that freeing or reloading a
 * file can take exactly those names out again. Lookups by name go to the library, not to these
 * lists, and so also find animations added elsewhere.
 */
#include "utils/AnimatePacker.h"

#include <tinyxml2.h>

#include "lm/Animation.h"
#include "lm/AnimationLibrary.h"
#include "lm/Files.h"
#include "lm/FrameAnimate.h"
#include "lm/FrameCache.h"

namespace {
AnimatePacker* s_packer = nullptr;
}

AnimatePacker* AnimatePacker::getInstance() {
    if (!s_packer) s_packer = new AnimatePacker();
    return s_packer;
}

// A pointer from getInstance must not be used after this; the next getInstance makes a packer with
// no file records.
void AnimatePacker::desInstance() {
    delete s_packer;
    s_packer = nullptr;
}

bool AnimatePacker::loadAnimations(const std::string& xml) {
    const std::string text = lm::Files::instance().getStringFromFile(xml);
    if (text.empty()) return false;
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return false;
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root || std::string(root->Name()) != "animations") return false;

    // Old entries go only after the new text has parsed and its root has matched, so a failed
    // reload keeps the animations loaded before.
    freeAnimations(xml);
    // Sheets come first because the frames below are looked up by name in the frame cache.
    for (const tinyxml2::XMLElement* s = root->FirstChildElement("sheet"); s; s = s->NextSiblingElement("sheet"))
        if (const char* file = s->Attribute("file")) lm::FrameCache::instance().addFramesFromFile(file);

    // This creates the file's entry even when no animation follows, and namesFrom then gives an
    // empty list.
    std::vector<std::string>& names = m_files[xml];
    for (const tinyxml2::XMLElement* a = root->FirstChildElement("animation"); a;
         a = a->NextSiblingElement("animation")) {
        const char* name = a->Attribute("name");
        if (!name || !*name) continue;
        lm::Animation* anim = lm::Animation::create();
        if (!anim) continue;
        for (const tinyxml2::XMLElement* f = a->FirstChildElement("frame"); f; f = f->NextSiblingElement("frame"))
            if (const char* frame = f->Attribute("name")) anim->addSpriteFrameWithName(frame);
        if (anim->getFrameCount() == 0) continue;
        // Missing attributes fall back to 0.1 for the delay, one loop and no restoring of the
        // original frame.
        anim->setDelayPerUnit(a->FloatAttribute("delay", 0.1f));
        anim->setLoops(a->UnsignedAttribute("loops", 1));
        anim->setRestoreOriginalFrame(a->BoolAttribute("restore", false));
        lm::AnimationLibrary::instance().addAnimation(anim, name);
        names.push_back(name);
    }
    return true;
}

void AnimatePacker::freeAnimations(const std::string& xml) {
    auto it = m_files.find(xml);
    if (it == m_files.end()) return;
    // The names are removed from the library before the entry holding them is erased.
    for (const std::string& name : it->second) lm::AnimationLibrary::instance().removeAnimation(name);
    m_files.erase(it);
}

lm::FrameAnimate* AnimatePacker::getAnimate(const std::string& name) const {
    lm::Animation* anim = lm::AnimationLibrary::instance().getAnimation(name);
    return anim ? lm::act::animate(anim) : nullptr;
}

bool AnimatePacker::hasAnimation(const std::string& name) const {
    return lm::AnimationLibrary::instance().getAnimation(name) != nullptr;
}

std::vector<std::string> AnimatePacker::namesFrom(const std::string& xml) const {
    auto it = m_files.find(xml);
    return it == m_files.end() ? std::vector<std::string>() : it->second;
}
