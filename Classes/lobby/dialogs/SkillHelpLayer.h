#pragma once

#include "lm/Layer.h"

namespace lm {
class Object;
}  // namespace lm

// The text pop-up explaining skill points and cups, opened by the rankings' help button (1018)
// and by the table's cup list (600). It has no dimming of its own and takes every touch.
class SkillHelpLayer : public lm::Layer {
public:
    enum { kTagBg = 1, kTagClose = 2, kTagTitle = 3, kTagText = 10 };
    static constexpr int kTagOnRankings = 1018;
    static constexpr int kTagAtTable = 600;
    static constexpr int kZOrder = 1000;

    static SkillHelpLayer* create();
    // The pop-up on the owner under that tag: the one shown, else a new one at z 1000 (null
    // without an owner).
    static SkillHelpLayer* openOn(lm::Node* owner, int tag);
    bool init() override;
    const char* typeName() const override { return "SkillHelpLayer"; }
    void menuCallback(lm::Object* sender);
    void close();

private:
    SkillHelpLayer() = default;
    void initBg();
    void initContent();
};
